/*
 * Keeps settings in an INI file whose path is worked out again on every call, so reading, writing
 * and the neighbouring local files all follow the same environment variable.
 */
#include "common/ConfiguracaoModulo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ConfiguracaoModulo {

QString arquivo()
{
    const QString env = qEnvironmentVariable("DESOSSA_CONFIG");
    // A variable set to empty text counts as not set.
    if (!env.isEmpty())
        return env;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("desossa/desossa.ini"));
}

QString arquivoLocal(const QString& nome)
{
    return QFileInfo(arquivo()).dir().filePath(nome);
}

QVariant valor(const QString& chave, const QVariant& padrao)
{
    return QSettings(arquivo(), QSettings::IniFormat).value(chave, padrao);
}

void gravar(const QString& chave, const QVariant& v)
{
    QSettings s(arquivo(), QSettings::IniFormat);
    s.setValue(chave, v);
    // Writes to disk now, so the next call's own QSettings reads the new value.
    s.sync();
}

} // namespace ConfiguracaoModulo
