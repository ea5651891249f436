/*
 * Sets up the shared connection's session and the translators behind the interface language. The
 * constructor hooks Database1AfterConnect to the connection and installs the optional toolkit
 * file, which it also hands to the dispatcher. Later calls to setIdiomaAtivo swap the language's
 * translators and put that file back on top.
 */
#include "shell/DataModuleLibrary.h"

#include "common/Registro.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

// Qt asks the translator installed last first, so the order here sets precedence: toolkit, then
// the module's texts, then the priority file.
void DespachanteIdioma::setIdiomaAtivo(int idioma)
{
    // Both tables are indexed by language number. Slot 0 is unused, and Portuguese has no module
    // file because the source texts are already in it.
    static const char* arquivos[] = {nullptr, nullptr, ":/i18n/desossa_es.qm", ":/i18n/desossa_en.qm"};
    static const char* toolkit[] = {nullptr, "qtbase_pt_BR", "qtbase_es", "qtbase_en"};
    if (idioma < 1 || idioma > 3)
        idioma = 1;
    // Taken out before loading, so that a language with no file, or one that fails to load, leaves
    // no texts of the previous language showing.
    QCoreApplication::removeTranslator(&tradutor_);
    QCoreApplication::removeTranslator(&tradutorToolkit_);
    idioma_ = idioma;
    const QString pastaQt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (tradutorToolkit_.load(QString::fromLatin1(toolkit[idioma]), pastaQt))
        QCoreApplication::installTranslator(&tradutorToolkit_);
    else
        qCInfo(lcProduction).noquote() << QStringLiteral("Tradução do Qt %1 não encontrada em %2").arg(
            QString::fromLatin1(toolkit[idioma]), pastaQt);
    if (arquivos[idioma] && tradutor_.load(QString::fromLatin1(arquivos[idioma])))
        QCoreApplication::installTranslator(&tradutor_);
    // Removed and installed again only to move it back above the translators just added.
    if (prioritaria_) {
        QCoreApplication::removeTranslator(prioritaria_);
        QCoreApplication::installTranslator(prioritaria_);
    }
}

// Surrounding spaces are ignored: " 12 " gives 12, while an empty text or "abc" gives 1.
double EmpresaPadrao(const QString& valor)
{
    bool ok = false;
    const double empresa = valor.trimmed().toDouble(&ok);
    return ok ? empresa : 1.0;
}

// "2.5" is no integer and gives 1. The range is not checked here: "7" comes back as 7, and
// setIdiomaAtivo turns it into 1.
int IdiomaDosParametros(const QString& valor)
{
    bool ok = false;
    const int idioma = valor.trimmed().toInt(&ok);
    return ok ? idioma : 1;
}

TDataModule_Library::TDataModule_Library(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.afterConnect = [this](db::Database& d) { Database1AfterConnect(d); };
    Database1.params() = QStringList{
        QStringLiteral("NET PROTOCOL=TNS"), QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"), QStringLiteral("DEFAULT COMPANY=1")};
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // Removed only when DataModuleCreate managed to load and install it.
    if (localizadorAtivo_)
        QCoreApplication::removeTranslator(&cxLocalizer);
}

QString TDataModule_Library::arquivoTraducaoToolkit()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaoqt.qm"));
}

void TDataModule_Library::DataModuleCreate()
{
    // Optional: the toolkit's own texts (dialog buttons, context menus) stay
    // in their built-in language when the file is not beside the host.
    const QString arquivo = arquivoTraducaoToolkit();
    if (!QFileInfo::exists(arquivo))
        return;
    if (cxLocalizer.load(arquivo)) {
        QCoreApplication::installTranslator(&cxLocalizer);
        localizadorAtivo_ = true;
        siLangDispatcher_Main.definirPrioritaria(&cxLocalizer);
    }
}

void TDataModule_Library::Database1AfterConnect(db::Database& database)
{
    // The role comes first, so that the two calls after it run with its privileges.
    db::Query q(database.databaseName());
    // The application role; the login is granted it, so no secret travels here.
    q.setSql(QStringLiteral("SET ROLE ZENTA_USER"));
    q.execSql();
    q.setSql(QStringLiteral("CALL ZENTA.SET_NLS_PARAMETERS()"));
    q.execSql();
    q.setSql(QStringLiteral("CALL ZENTA.PKG_ZENTA__SET_EMPRESA(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setFloat(EmpresaPadrao(database.param(QStringLiteral("DEFAULT COMPANY"))));
    q.execSql();
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    db::Query q(Database1.databaseName());
    q.setSql(QStringLiteral("CALL ZENTA.PKG_ZENTA__SET_EMPRESA(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setFloat(empresa);
    q.execSql();
}
