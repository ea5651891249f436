#pragma once
// The module's own settings on this workstation (sound files, port map, ...),
// kept in an INI file: $DESOSSA_CONFIG when set, otherwise desossa.ini in the
// user's configuration folder. Each caller names its key and its default.
#include <QString>
#include <QVariant>

namespace ConfiguracaoModulo {

QString arquivo();
// A file of the module's other local settings ("PORT.INI", ...): beside
// the settings file, whatever folder the host runs in.
QString arquivoLocal(const QString& nome);
QVariant valor(const QString& chave, const QVariant& padrao = {});
void gravar(const QString& chave, const QVariant& valor);

} // namespace ConfiguracaoModulo
