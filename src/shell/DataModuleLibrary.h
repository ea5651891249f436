#pragma once
// The data module: the shared connection "Data_Base", the interface language
// every window follows, and the optional translation of the toolkit's texts.
#include "db/Database.h"

#include <QObject>
#include <QTranslator>

// The language dispatcher: 1 Portuguese (the design language), 2 Spanish, 3
// English, for the module's texts and for the toolkit's own (Yes/No, OK/Cancel,
// the file and print dialogs: Qt's qtbase translations of the system).
class DespachanteIdioma {
public:
    void setIdiomaAtivo(int idioma);
    int idiomaAtivo() const { return idioma_; }
    // A translation that keeps precedence over the toolkit's (the plant's own
    // file beside the host), installed again after each change of language.
    void definirPrioritaria(QTranslator* traducao) { prioritaria_ = traducao; }

private:
    int idioma_ = 1;
    QTranslator tradutor_;
    QTranslator tradutorToolkit_;
    QTranslator* prioritaria_ = nullptr;
};

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    db::Database Database1{QStringLiteral("Data_Base")};
    DespachanteIdioma siLangDispatcher_Main;

    // Makes the company the session's current company.
    void SetEmpresa(double empresa);

    // The toolkit-text translation file looked for beside the host program.
    static QString arquivoTraducaoToolkit();

private:
    void DataModuleCreate();
    void Database1AfterConnect(db::Database& database);

    QTranslator cxLocalizer;
    bool localizadorAtivo_ = false;
};

// "DEFAULT COMPANY" of a parameter list as a number; 1 when absent or not a number.
double EmpresaPadrao(const QString& valor);
// "LANGUAGE" of a parameter list as an integer; 1 when absent or not an integer.
int IdiomaDosParametros(const QString& valor);
