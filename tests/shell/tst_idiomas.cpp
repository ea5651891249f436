// The windows in the host's three languages: with Spanish (2) and English (3)
// no caption, label, button, tooltip, column header or item that has a
// translation is still shown in Portuguese, and with Portuguese (1) none of
// the translations shows; the list and the weighing screen are drawn in both
// translations under <build>/screenshots. That holds for the texts set in
// code too; the captions the code compares (the F1 buttons) are marked notr
// and have no translation. The messages set in code are shown translated.
// And lupdate over the sources leaves no entry of the translation files
// unfinished, every translation keeping its source's placeholders and
// accelerator.
#include "BancoTeste.h"
#include "Fotografia.h"
#include "InteracaoTeste.h"
#include "common/TF_Consult_Form5.h"
#include "common/TF_DetailGrid5.h"
#include "common/TF_PesquisaGlobal5.h"
#include "common/Relatorio.h"
#include "common/TF_Preview.h"
#include "common/TF_Print_Form5.h"
#include "common/TFilter5.h"
#include "common/Textos.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "devices/DialogoPortaSerial.h"
#include "labels/TF_Impressao2Via.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "labels/TF_PortaImpressao.h"
#include "labels/TF_QuarteioImpressora.h"
#include "production/TF_ControleParadaProducao.h"
#include "production/TF_LoginLiberacaoPesagemDesossa.h"
#include "production/TF_PesagemDesossaImpressao.h"
#include "production/TF_VerificaSenha.h"
#include "production/pesagem/ModosEntrada.h"
#include "production/pesagem/TF_PesagemDesossaDetalheEstorno.h"
#include "production/retorno/TextosRetorno.h"
#include "shell/DataModuleLibrary.h"
#include "shell/TF_Erro.h"
#include "shell/TF_ImpressaoEtiquetasMensagem.h"
#include "shell/TF_Mensagem.h"
#include "shell/TF_MensagemPadrao.h"
#include "shell/TF_MensagensPesagemDesossa.h"
#include "shell/TF_ProcessarContabilizacaoInconsistencia.h"
#include "tests/production/pesagem/TelaPesagemTeste.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Builds the module's windows under the host's languages and compares the texts they hold with the
// translation files. lerTs() parses a .ts file, textosDoIdioma() turns it into two sets that
// initTestCase() loads once, and verifica() looks up in them what textosDaJanela() collects from a
// window. init() activates the data row's language before the test body runs, so windows have to
// be built inside the body. The last test shows no window: it runs lupdate on copies of the same
// files. The array index is the language number, so 0 and 1 have no file.
const char* const arquivosTs[] = {nullptr, nullptr, "desossa_es.ts", "desossa_en.ts"};

// Callers pass 2 or 3; Portuguese is the language of the sources and has no file to name.
QString caminhoTs(const QString& pasta, int idioma) { return QDir(pasta).filePath(QLatin1String(arquivosTs[idioma])); }

// One message entry of a .ts file. tipo holds the translation's type attribute, such as
// "unfinished", and is empty for a finished entry.
struct Mensagem {
    QString contexto, fonte, traducao, tipo;
};

// An element's text, with the characters lupdate writes as <byte value="xd"/>
// (a message's "\r") put back.
QString textoDoElemento(QXmlStreamReader& xml)
{
    // Expects the reader on the element's start tag and leaves it on the matching end tag, so the
    // caller's loop continues with the next sibling.
    QString texto;
    // The depth starts at 1 for the element already open; nested elements raise and lower it, and
    // their text joins the result. atEnd() is also true after a parse error, which ends the loop
    // on a malformed file; lerTs() reports it.
    for (int nivel = 1; nivel > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            texto += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++nivel;
            // The value is "x" and hex digits: "xd" loses its first character, and "d" read in
            // base 16 is 13, the carriage return. Without this the source would differ from the
            // string in code by that character.
            if (xml.name() == u"byte")
                texto += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement:
            --nivel;
            break;
        default:
            break;
        }
    }
    return texto;
}

QList<Mensagem> lerTs(const QString& arquivo)
{
    // A file that can't be opened or parsed ends the whole run with qFatal, since an empty list
    // would leave the language checks with nothing to compare.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("%s", qPrintable(arquivo));
    QList<Mensagem> mensagens;
    QString contexto;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The context's name comes before its messages in the file, so the last one read belongs
        // to the messages that follow.
        if (xml.name() == u"name") {
            contexto = xml.readElementText();
        } else if (xml.name() == u"message") {
            // The entry is added at the start tag and filled in as its source and translation
            // arrive; the isEmpty() tests below keep last() from being called on an empty list.
            mensagens.append({contexto, {}, {}, {}});
        } else if (xml.name() == u"source" && !mensagens.isEmpty()) {
            mensagens.last().fonte = textoDoElemento(xml);
        } else if (xml.name() == u"translation" && !mensagens.isEmpty()) {
            // The attribute has to be read first: textoDoElemento() moves the reader on, and the
            // start tag's attributes are gone after that.
            mensagens.last().tipo = xml.attributes().value(QStringLiteral("type")).toString();
            mensagens.last().traducao = textoDoElemento(xml);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(arquivo), qPrintable(xml.errorString()));
    return mensagens;
}

// The texts of a language: all its translations, and the Portuguese sources
// translated to something else, which must not show in it.
struct TextosIdioma {
    QSet<QString> traducoes, portugues;
};

TextosIdioma textosDoIdioma(int idioma)
{
    TextosIdioma t;
    // The contexts are merged, so a text is looked up without regard to the class it was
    // translated for.
    for (const Mensagem& m : lerTs(caminhoTs(QStringLiteral(DESOSSA_SOURCE_DIR "/translations"), idioma))) {
        t.traducoes.insert(m.traducao);
        // A text spelled alike in both languages is correct in the translated window, so it must
        // not count as a leftover. It still goes into traducoes and counts as one of the
        // language's texts.
        if (m.traducao != m.fonte)
            t.portugues.insert(m.fonte);
    }
    return t;
}

// Every text the window and its controls can show, with where it is.
QList<QPair<QString, QString>> textosDaJanela(QWidget& janela)
{
    QList<QPair<QString, QString>> textos;
    // Blank texts are dropped here, so an empty translation in the set can never match a control.
    // The place is written as "objectName.property", which is how a failure names the control.
    auto acrescenta = [&](const QObject* o, const char* onde, const QString& texto) {
        if (!texto.trimmed().isEmpty())
            textos.append({o->objectName() + u'.' + QLatin1String(onde), texto});
    };
    // findChildren() searches the whole tree but leaves out the window itself, which is therefore
    // added in front.
    QList<QWidget*> widgets = janela.findChildren<QWidget*>();
    widgets.prepend(&janela);
    for (QWidget* w : widgets) {
        // A title is visible just on top-level windows; a child dialog counts as one, an embedded
        // widget doesn't.
        if (w == &janela || w->isWindow())
            acrescenta(w, "windowTitle", w->windowTitle());
        acrescenta(w, "toolTip", w->toolTip());
        // Actions are QObjects, not widgets, so findChildren<QWidget*>() doesn't return them; they
        // are reached through the widgets they were added to.
        for (const QAction* a : w->actions()) {
            acrescenta(a, "text", a->text());
            if (a->toolTip() != QString(a->text()).remove(u'&')) // not the one Qt makes of the text
                acrescenta(a, "toolTip", a->toolTip());
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            acrescenta(w, "text", b->text());
        if (auto* l = qobject_cast<QLabel*>(w))
            acrescenta(w, "text", l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            acrescenta(w, "title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            acrescenta(w, "placeholderText", e->placeholderText());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                acrescenta(w, "item", c->itemText(i));
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                acrescenta(w, "tab", t->tabText(i));
        // A header view is an item view too and shares its table's model, so without the exclusion
        // the same columns would be listed twice.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model() && !qobject_cast<QHeaderView*>(w))
            for (int c = 0; c < v->model()->columnCount(); ++c)
                acrescenta(w, "header", v->model()->headerData(c, Qt::Horizontal).toString());
    }
    return textos;
}

// A window's check; the test stops at the first window that fails.
#define CONFERE(verificacao, janela)                                                                                   \
    do {                                                                                                               \
        verificacao(janela);                                                                                           \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

} // namespace

// Each language is a data row of the tests that build windows. banco and textos last for the whole
// run, while idioma and idiomaAtivo are set again by init() for each row.
class TstIdiomas : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    // Lives for one data row: created in init() and destroyed in cleanup().
    std::unique_ptr<DespachanteIdioma> idioma;
    // Indexed by language number. Slots 2 and 3 are filled; 0 and 1 stay empty, so Portuguese is
    // judged by the sources of the other two.
    TextosIdioma textos[4];
    // Copy of the row's language that the helpers use to choose the expected texts.
    int idiomaAtivo = 1;

    // Checks the window's texts against the active language: in Portuguese
    // it shows some of the sources; in a translation it shows some of the
    // translations and none of the sources they replace.
    void verifica(QWidget& janela)
    {
        // The class name goes into the failure messages, as one test goes through several windows.
        const QString nome = QString::fromLatin1(janela.metaObject()->className());
        QStringList emPortugues;
        int doIdioma = 0;
        for (const auto& [onde, texto] : textosDaJanela(janela)) {
            if (idiomaAtivo == 1) {
                // Whole texts are compared, so a caption put together at run time counts for
                // neither side unless the complete result is an entry. In Portuguese nothing is
                // collected as a leftover; a hit just adds 1 to the count.
                doIdioma += textos[2].portugues.contains(texto) || textos[3].portugues.contains(texto);
                continue;
            }
            doIdioma += textos[idiomaAtivo].traducoes.contains(texto);
            if (textos[idiomaAtivo].portugues.contains(texto))
                emPortugues << onde + QStringLiteral(": ") + texto;
        }
        // All leftovers are gathered before failing, so one run lists every text of the window
        // still to be fixed.
        QVERIFY2(emPortugues.isEmpty(), qPrintable(nome + QStringLiteral(" still in Portuguese: ") + emPortugues.join(u"; ")));
        // Guards against passing for nothing: a window whose texts were not collected at all would
        // also show no leftover.
        QVERIFY2(doIdioma > 0, qPrintable(nome + QStringLiteral(" shows none of the language's texts")));
    }
    // Shows the window as the operator gets it, checks it and, translated,
    // draws it (<class>_es, <class>_en) to see that the texts fit.
    void mostraEVerifica(QWidget& janela)
    {
        // Shown before it is checked, so texts set while the window opens are included. If a check
        // fails here the function's caller still goes on, hence the calls through CONFERE.
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        verifica(janela);
        if (idiomaAtivo != 1)
            fotografa(janela, QString::fromLatin1(janela.metaObject()->className()) + sufixo());
        janela.hide();
    }
    // Has a meaning for 2 and 3; callers test for Portuguese first, as any value other than 2
    // gives "_en".
    QString sufixo() const { return idiomaAtivo == 2 ? QStringLiteral("_es") : QStringLiteral("_en"); }

    // Not a slot, so QtTest doesn't run it as a test; the _data slots call it to get the same
    // three rows.
    static void idiomas()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("portugues") << 1;
        QTest::newRow("espanhol") << 2;
        QTest::newRow("ingles") << 3;
    }

private slots:
    void initTestCase()
    {
        // NomeEstacao() reads this variable, and with it set the station's name doesn't depend on
        // the machine running the test. It is set before any window exists.
        qputenv("ClientName", "DESOSSA01");
        for (int i : {2, 3})
            textos[i] = textosDoIdioma(i);
        banco = std::make_unique<BancoTeste>();
    }
    void cleanupTestCase() { banco.reset(); }

    void init()
    {
        // A test without data rows has no tag, and there QFETCH would abort; nadaPorTraduzir()
        // runs this way.
        if (!QTest::currentDataTag())
            return;
        // The fetched local hides the member of the same name, so the member is reached through
        // this->.
        QFETCH(int, idioma);
        this->idioma = std::make_unique<DespachanteIdioma>();
        this->idioma->setIdiomaAtivo(idioma);
        // Reading the language back shows that it was accepted. On a mismatch QtTest skips the
        // test body and idiomaAtivo isn't updated.
        QCOMPARE(this->idioma->idiomaAtivo(), idioma);
        idiomaAtivo = idioma;
    }
    // make_unique in init() builds the new object before the assignment drops the old one;
    // resetting here keeps two from existing at once.
    void cleanup() { idioma.reset(); }

    void lista_data() { idiomas(); }
    void lista()
    {
        // Declared before the window, so it is destroyed after it and can still take what the
        // window reports while closing.
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.resize(1280, 760);
        // The empty first element lets the language number serve as index. This pins the exact
        // title, where verifica() would accept any text of the language.
        const QString titulos[] = {{}, "Entrada Produção", "Entrada Producción", "Production Entry"};
        QCOMPARE(janela.windowTitle(), titulos[idiomaAtivo]);
        CONFERE(mostraEVerifica, janela);
        QVERIFY(interacao.erros.isEmpty());
    }

    // The weighing screen in each entry mode, with its reversal dialog and prompt.
    void telaPesagem_data() { idiomas(); }
    void telaPesagem()
    {
        ConfiguracaoTeste configuracao;
        banco->admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1");
        // The guard also runs when a failed check returns early; otherwise the value 1 set for
        // this test would carry over to the following tests, which share banco.
        const auto volta = qScopeGuard([this] { banco->admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 2"); });
        InteracaoTeste interacao;
        AberturaTela a;
        QVERIFY(a.irParaProduto("1001"));
        TF_PesagemDesossaDetalhe& tela = a.abrir();
        // The state is cleared before the resize because a maximized window need not keep the size
        // asked for, and the screenshots are to have one fixed size.
        tela.setWindowState(Qt::WindowNoState);
        tela.resize(1366, 768);
        // Indexed by the mode's value, not by its position in the loop, so the names have to
        // follow the order of the mode constants.
        const char* modos[] = {"balanca", "manual", "leitor", "leitor_balanca"};
        for (int modo : {feBalanca, feManual, feLeitor, feLeitorBalanca}) {
            // A click on the real button makes the screen switch modes through its own handling;
            // a.modo() then confirms that it did.
            tela.cxRadioGroup1->button(modo)->click();
            QCOMPARE(a.modo(), modo);
            // The screen is already open and has to stay open for the next mode, so it is checked
            // without the show and hide of mostraEVerifica().
            CONFERE(verifica, tela);
            if (idiomaAtivo != 1)
                fotografa(tela, QStringLiteral("TF_PesagemDesossaDetalhe_") + QLatin1String(modos[modo]) + sufixo());
        }
        TF_PesagemDesossaDetalheEstorno estorno(tela);
        CONFERE(mostraEVerifica, estorno);
        TF_MensagensPesagemDesossa prompt(tela);
        // tr() finds an entry by its exact source, so the trailing space belongs to the key;
        // without it the Portuguese text would come back.
        prompt.Prepara(TextoPesagem::tr("É Necessário abrir a pesagem! "), 20);
        CONFERE(mostraEVerifica, prompt);
        QVERIFY(interacao.erros.isEmpty());
    }

    void producao_data() { idiomas(); }
    void producao()
    {
        InteracaoTeste interacao;
        TF_ControleParadaProducao parada;
        CONFERE(mostraEVerifica, parada);
        TF_PesagemDesossaImpressao relatorio(nullptr, FiltroRelatorioPesagem{1, 1, QDate::currentDate(), true});
        CONFERE(mostraEVerifica, relatorio);
        TF_LoginLiberacaoPesagemDesossa liberacao;
        CONFERE(mostraEVerifica, liberacao);
        TF_VerificaSenha senha;
        CONFERE(mostraEVerifica, senha);
    }

    void etiquetas_data() { idiomas(); }
    void etiquetas()
    {
        InteracaoTeste interacao;
        TF_Impressao2Via segundaVia;
        // Checked without being shown, so this window gets no screenshot.
        CONFERE(verifica, segundaVia);
        TF_PortaImpressao porta;
        CONFERE(mostraEVerifica, porta);
        TF_PesagemQuarteioImpressora impressora;
        CONFERE(mostraEVerifica, impressora);
        TF_QuarteioImpressora quarteio;
        CONFERE(mostraEVerifica, quarteio);
        TF_ImpressaoEtiquetaInternaGRF graficos;
        CONFERE(mostraEVerifica, graficos);
        // A query without SQL is enough for the window's texts. It is declared first so that it
        // outlives the window it is handed to.
        db::Query arquivos;
        TF_ImpressaoEtiquetaInternaGRF_Enviar envio(arquivos, QStringLiteral("LPT1"));
        CONFERE(mostraEVerifica, envio);
        DialogoPortaSerial serial;
        CONFERE(mostraEVerifica, serial);
    }

    void comuns_data() { idiomas(); }
    void comuns()
    {
        InteracaoTeste interacao;
        TF_PesquisaGlobal5 pesquisa;
        CONFERE(verifica, pesquisa);
        TF_Preview preview;
        CONFERE(mostraEVerifica, preview);
        TF_Single_Form5 single;
        CONFERE(mostraEVerifica, single);
        TFilter5 filtro;
        CONFERE(mostraEVerifica, filtro);
        TF_DetailGrid5 detalhe;
        CONFERE(mostraEVerifica, detalhe);
        TF_Consult_Form5 consulta;
        CONFERE(mostraEVerifica, consulta);
        TF_Print_Form5 impressao;
        CONFERE(mostraEVerifica, impressao);
        TF_ProcessarContabilizacaoInconsistencia inconsistencias;
        CONFERE(mostraEVerifica, inconsistencias);
    }

    void previewDeRelatorio_data() { idiomas(); }
    // The preview of a one-page report, with its page counter in the language.
    void previewDeRelatorio()
    {
        InteracaoTeste interacao;
        Relatorio relatorio(QStringLiteral("Relatório"));
        // One line fills one page, which gives the counter "1 of 1" expected below.
        relatorio.acrescentar(Relatorio::linha({{QStringLiteral("PICANHA BOVINA RESFRIADA"), 0, 300}}));
        QString contador;
        // Stands in for the modal loop: the preview exists just while Execute() runs, so
        // everything read from it is read here. QVERIFY and QCOMPARE can't be used directly, since
        // they return without a value and this lambda returns int.
        interacao.aoExibirModal = [&](QDialog& janela) {
            janela.show();
            auto* status = filho<QLabel>(janela, "lblStatus");
            // The counter is compared below, after the window is gone.
            (void)QTest::qWaitFor([status] { return !status->text().isEmpty(); });
            contador = status->text();
            verifica(janela);
            return int(QDialog::Rejected);
        };
        TF_Preview preview;
        preview.Execute(relatorio);
        // Portuguese and Spanish share the same wording, so for this text the English row is the
        // one that tells a translation from the source.
        const QString contadores[] = {{}, "Página 1 de 1", "Página 1 de 1", "Page 1 of 1"};
        QCOMPARE(contador, contadores[idiomaAtivo]);
    }
    void mensagens_data() { idiomas(); }
    void mensagens()
    {
        TF_Erro erro;
        erro.Traduz(QStringLiteral("duplicate key value violates unique constraint"));
        CONFERE(mostraEVerifica, erro);
        TF_MensagemPadrao padrao;
        // The literals given to these windows must not be translated sources in the .ts files;
        // shown as given, they would be reported as leftovers.
        padrao.Prepara(QStringLiteral("Lote encerrado."), 12, false);
        CONFERE(verifica, padrao);
        TF_Mensagem pergunta;
        pergunta.Prepara({QStringLiteral("Deseja estornar a última pesagem?"), 20, false, true, true});
        CONFERE(mostraEVerifica, pergunta);
        TF_ImpressaoEtiquetasMensagem etiquetas;
        etiquetas.Prepara({QStringLiteral("Etiqueta inexistente!")});
        CONFERE(mostraEVerifica, etiquetas);
    }

    // The messages set in code are shown in the language: the confirmation's
    // refusal and a refusal of the label reading on the weighing screen, as
    // they reach the operator; the return window's text, a database error and
    // the message box's caption as the code that shows them makes them.
    void mensagensDoCodigo_data() { idiomas(); }
    void mensagensDoCodigo()
    {
        // Picks the expected text for the active row: 1 gives pt, 2 gives es, anything else en.
        auto no = [this](const char* pt, const char* es, const char* en) {
            return QString::fromUtf8(idiomaAtivo == 1 ? pt : idiomaAtivo == 2 ? es : en);
        };
        InteracaoTeste interacao;
        AberturaTela a;
        QVERIFY(a.irParaProduto("1001"));
        TF_PesagemDesossaDetalhe& tela = a.abrir();

        auto* f1 = a.w<QAbstractButton>("SpeedButton10");
        // A caption other than CaptionAbrir means the button is in its other state; one click
        // brings it back, and the comparison below confirms the starting point.
        if (f1->text() != ModosEntrada::CaptionAbrir)
            f1->click();
        QCOMPARE(f1->text(), ModosEntrada::CaptionAbrir); // compared by the code: never translated
        // Drops what opening the screen and the click on F1 recorded, so first() below is the
        // confirmation's own message.
        interacao.registros.clear();
        auto* f5 = a.w<QPushButton>("B_Confirma");
        // click() does nothing on a disabled button, so the refusal could not be reached without
        // this.
        f5->setEnabled(true);
        f5->click();
        QVERIFY(!interacao.registros.isEmpty());
        QCOMPARE(interacao.registros.first().texto,
                 no("É necessário informar o produto!", "¡Es necesario informar el producto!", "The product must be given!"));

        interacao.registros.clear();
        tela.estado.CodBarra = QStringLiteral("00000007001"); // a cancelled box
        // Called directly with the code already in estado, which leaves out the keyboard and
        // reader input that would normally fill it.
        tela.leitura.ProcessarEtiquetaCaixa();
        QVERIFY(!interacao.registros.isEmpty());
        QCOMPARE(interacao.registros.last().texto, no("Etiqueta Inexistente!", "¡Etiqueta Inexistente!", "Label Does Not Exist!"));

        QCOMPARE(textosRetorno::semPesagens(),
                 no("ATENÇÃO! Não existe(m) pesagem(s) para esta operação.",
                    "¡ATENCIÓN! No existe(n) pesaje(s) para esta operación.", "WARNING! There are no weighings for this operation."));

        QString erro;
        try {
            // The name is unknown, so the call has to throw. If it didn't, erro would stay empty
            // and the comparison below would fail.
            db::Database::byName(QStringLiteral("SEM_BANCO"));
        } catch (const db::DbError& e) {
            erro = e.message();
        }
        QCOMPARE(erro, no("Banco de dados \"SEM_BANCO\" não encontrado", "Base de datos \"SEM_BANCO\" no encontrada",
                          "Database \"SEM_BANCO\" not found"));

        // The message box as InteracaoJanelas builds it, its caption the icon's own.
        struct Caixas : InteracaoJanelas {
            QStringList titulos;
            int exibirModal(QDialog& janela) override
            {
                titulos << janela.windowTitle();
                return QMessageBox::Yes;
            }
        } caixas;
        caixas.mensagemDlg(QStringLiteral("?"), Interacao::Icone::Confirmacao, QMessageBox::Yes | QMessageBox::No);
        caixas.mensagemDlg(QStringLiteral("!"), Interacao::Icone::Informacao, QMessageBox::Ok);
        // The titles are in the order of the two calls above: the question first, then the
        // information.
        QCOMPARE(caixas.titulos, QStringList({no("Confirmação", "Confirmación", "Confirmation"),
                                              no("Informação", "Información", "Information")}));
        QVERIFY(interacao.erros.isEmpty());
    }

    // The toolkit's own texts follow the host's language too: a question box
    // as InteracaoJanelas builds it answers "Sim"/"Não" in Portuguese, not
    // Qt's built-in English.
    void perguntaNoIdioma_data() { idiomas(); }
    void perguntaNoIdioma()
    {
        struct Caixas : InteracaoJanelas {
            QStringList botoes;
            int exibirModal(QDialog& janela) override
            {
                auto* caixa = qobject_cast<QMessageBox*>(&janela);
                // This loop fixes the order of the list as Yes, No, Cancel, whatever order the
                // platform lays the buttons out in. If the dialog were no QMessageBox the list
                // would stay empty and the comparison would fail.
                for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                    if (caixa && caixa->button(b))
                        botoes << caixa->button(b)->text();
                return QMessageBox::No;
            }
        } caixas;
        caixas.mensagemDlg(QStringLiteral("?"), Interacao::Icone::Confirmacao,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // "Cancelar" is the same in Portuguese and Spanish, so the other two buttons tell those
        // rows apart. The ampersands are part of the button texts and are compared too.
        const QStringList esperados[] = {{}, {"&Sim", "&Não", "Cancelar"}, {"&Sí", "&No", "Cancelar"}, {"&Yes", "&No", "Cancel"}};
        QCOMPARE(caixas.botoes, esperados[idiomaAtivo]);
    }

    // lupdate over the sources, into a copy of the translation files, leaves
    // every entry translated; each translation keeps its source's %n
    // placeholders and has an accelerator exactly where its source has one.
    void nadaPorTraduzir()
    {
        // lupdate rewrites the files it is given, so it works on copies and the source tree stays
        // as it was.
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        QStringList copias;
        for (int i : {2, 3}) {
            copias << caminhoTs(pasta.path(), i);
            QVERIFY(QFile::copy(caminhoTs(QStringLiteral(DESOSSA_SOURCE_DIR "/translations"), i), copias.last()));
            // QFile::copy() carries the permissions over; from a read-only source tree the copies
            // would be read-only and lupdate couldn't write them.
            QFile::setPermissions(copias.last(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(DESOSSA_LUPDATE),
                      QStringList{"-no-obsolete", "-locations", "none", "-recursive", DESOSSA_SOURCE_DIR "/src", "-ts"} + copias);
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        // The channels were merged above, so a failure shows lupdate's error output as well.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());

        static const QRegularExpression marcador(QStringLiteral("%\\d+"));
        // Sorted because a translation may reorder its placeholders: "%2 de %1" and "%1 of %2"
        // both give %1, %2. Repeats are kept, so using one twice where the source has it once is a
        // difference.
        auto marcadores = [](const QString& s) {
            QStringList l;
            for (const auto& m : marcador.globalMatch(s))
                l << m.captured();
            l.sort();
            return l;
        };
        // "&&" is a literal ampersand and is removed first: "A && B" has no accelerator, "&Sim"
        // has one. The letter itself may differ between languages.
        auto acelerador = [](QString s) { return s.remove(QStringLiteral("&&")).contains(u'&'); };
        QStringList problemas;
        for (const QString& copia : copias) {
            const QList<Mensagem> mensagens = lerTs(copia);
            QVERIFY2(!mensagens.isEmpty(), qPrintable(copia));
            for (const Mensagem& m : mensagens) {
                const QString onde = QFileInfo(copia).fileName() + u' ' + m.contexto + QStringLiteral(": \"") + m.fonte + u'"';
                // Any type left on an entry counts as a problem. The branches are exclusive, so an
                // untranslated entry isn't reported again for its placeholders.
                if (!m.tipo.isEmpty() || m.traducao.isEmpty())
                    problemas << onde + u' ' + (m.tipo.isEmpty() ? QStringLiteral("empty") : m.tipo);
                else if (marcadores(m.traducao) != marcadores(m.fonte))
                    problemas << onde + QStringLiteral(" placeholders \"") + m.traducao + u'"';
                else if (acelerador(m.traducao) != acelerador(m.fonte))
                    problemas << onde + QStringLiteral(" accelerator \"") + m.traducao + u'"';
            }
        }
        // Fails once at the end with the problems of both files, one to a line.
        QVERIFY2(problemas.isEmpty(), qPrintable(u'\n' + problemas.join(u'\n')));
    }
};

QTEST_MAIN(TstIdiomas)
#include "tst_idiomas.moc"
