#pragma once
// A short sound played once through the desktop's media player. A missing or unplayable
// file plays nothing and reports nothing. Under the test seams the request is recorded
// (seam::Suoni) instead of played.
#include <QString>

void Suona(const QString& percorso);
// Stops the sound, only when one is loaded.
void FermaSuono();
