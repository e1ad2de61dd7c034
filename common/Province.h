#pragma once
#include <QStringList>

// The province codes offered by every province field, in list order.
const QStringList& Province();
