#pragma once
// Makes a line edit type in one case, as the login fields do.
class QLineEdit;

void FixarMinusculas(QLineEdit* campo);
void FixarMaiusculas(QLineEdit* campo);
