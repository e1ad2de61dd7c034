#pragma once
// Where the shop reaches the makers of the program.
#include <QString>

inline const QString kEmailAssistenza = QStringLiteral("assistenza@borvale-negozio.example");
inline const QString kSitoWeb = QStringLiteral("https://www.borvale-negozio.example");
