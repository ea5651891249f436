// Every window of the messages, base windows, search and number field drawn
// offscreen to PNG under <build>/screenshots, with the texts an operator sees.
#include "BancoTeste.h"
#include "Fotografia.h"
#include "InteracaoTeste.h"
#include "common/ModeloConsulta.h"
#include "common/TF_Consult_Form5.h"
#include "common/TF_DetailGrid5.h"
#include "common/TF_PesquisaGlobal5.h"
#include "common/TFilter5.h"
#include "common/TNumEdit.h"
#include "common/Relatorio.h"
#include "shell/RelatorioInconsistencias.h"
#include "shell/TF_Erro.h"
#include "shell/TF_ImpressaoEtiquetasMensagem.h"
#include "shell/TF_Mensagem.h"
#include "shell/TF_MensagemPadrao.h"
#include "shell/TF_MensagensPesagemDesossa.h"
#include "shell/TF_ProcessarContabilizacaoInconsistencia.h"

#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

namespace {

// A body of fields for the base windows.
void camposDeExemplo(QWidget* corpo)
{
    // The body must not have a layout yet, as Qt refuses to install a second one on a widget.
    auto* campos = new QFormLayout(corpo);
    campos->setContentsMargins(16, 16, 16, 16);
    campos->setVerticalSpacing(10);
    auto* op = new QLineEdit(QStringLiteral("12345"), corpo);
    auto* produto = new QLineEdit(QStringLiteral("1001 - PICANHA BOVINA RESFRIADA"), corpo);
    auto* peso = new TNumEdit(corpo);
    peso->setDecimals(3);
    // Both weights have fewer digits than the three decimals set above, so the picture shows how
    // the field presents them.
    peso->setValue(1234.5);
    auto* tara = new TNumEdit(corpo);
    tara->setDecimals(3);
    tara->setValue(2.35);
    campos->addRow(QStringLiteral("Ordem de produção:"), op);
    campos->addRow(QStringLiteral("Produto:"), produto);
    campos->addRow(QStringLiteral("Peso líquido (kg):"), peso);
    campos->addRow(QStringLiteral("Tara (kg):"), tara);
}

// A minimal query window, giving the base class real rows to draw. The constructor sets the SQL,
// builds the model over it, ties the grid to the model and then loads the data, so the object is
// ready to be photographed once constructed.
class ListaDeEmpresas : public TF_Consult_Form5 {
public:
    ListaDeEmpresas()
    {
        setWindowTitle(QStringLiteral("Empresas"));
        auto* layout = new QVBoxLayout(corpo());
        auto* tabela = new QTableView(corpo());
        layout->addWidget(tabela);
        // The line breaks put the marker comment and the ordering on lines of their own.
        consulta.setSql(QStringLiteral("select codigo_empresa, razao_social, cidade, uf from zenta_fis.empresa\n"
                                       "/* Clausula ORDER BY */\norder by 1"));
        // The form is the model's parent, so Qt deletes it with the form and the raw pointer needs
        // no delete.
        modelo = new ModeloConsulta(consulta, this);
        modelo->definirColunas({{"codigo_empresa", "Código"}, {"razao_social", "Razão social"},
                                {"cidade", "Cidade"}, {"uf", "UF"}});
        DefinirGrade(tabela, modelo);
        modelo->reabrir();
        tabela->verticalHeader()->hide();
        tabela->horizontalHeader()->setStretchLastSection(true);
        // Has to follow reabrir, because widths are measured from the rows already loaded.
        tabela->resizeColumnsToContents();
        resize(900, 420);
    }
    db::Query consulta;
    ModeloConsulta* modelo;
};

// Stands in for the weighing screen that the prompt's constructor demands. Both callbacks do
// nothing, so the prompt can be drawn without that screen.
struct TelaFalsa : TelaPesagemDesossa {
    void DefinirCancelou(bool) override {}
    void GravaLog() override {}
};

} // namespace

class TstScreenshots : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    // Lives for the whole run rather than for one test, so a handler set on it stays in place
    // until it is replaced.
    std::unique_ptr<InteracaoTeste> interacao;

private slots:
    // Sets up what the tests share: the locale, the output folder, the database and the dialog
    // handling.
    void initTestCase()
    {
        // The default reaches QLocale objects made after this call, so it is set before any window
        // is built.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // Creates missing parent folders as well, and succeeds if the folder is already there.
        QDir().mkpath(pastaFotografias());
        banco = std::make_unique<BancoTeste>();
        interacao = std::make_unique<InteracaoTeste>();
    }
    // Releases the members in the reverse of the order in which they were made.
    void cleanupTestCase()
    {
        interacao.reset();
        banco.reset();
    }

    // Draws the four base windows. The first three share the sample fields and the same size, so
    // differences between their pictures come from the window classes themselves.
    void formulariosBase()
    {
        TF_Single_Form5 single;
        single.setWindowTitle(QStringLiteral("Retorno de Matéria-Prima"));
        camposDeExemplo(single.corpo());
        single.resize(640, 320);
        fotografa(single, "TF_Single_Form5");

        TFilter5 filtro;
        filtro.setWindowTitle(QStringLiteral("Informe o Número da Etiqueta...."));
        camposDeExemplo(filtro.corpo());
        filtro.resize(640, 320);
        fotografa(filtro, "TFilter5");

        TF_DetailGrid5 detalhe;
        detalhe.setWindowTitle(QStringLiteral("Detalhes da Pesagem da Carcaça"));
        camposDeExemplo(detalhe.corpo());
        detalhe.resize(640, 320);
        fotografa(detalhe, "TF_DetailGrid5");

        ListaDeEmpresas lista;
        // Clicks a column title first, so the picture shows the list as it stands after a sort
        // request.
        lista.CliqueTitulo(1);
        fotografa(lista, "TF_Consult_Form5");
    }

    // Shows one negative number twice, in a field with focus and in one without, so the two
    // pictures differ by focus alone. A disabled field completes the set.
    void numeroComESemFoco()
    {
        TFilter5 janela;
        janela.setWindowTitle(QStringLiteral("Tara"));
        auto* campos = new QFormLayout(janela.corpo());
        auto* focado = new TNumEdit(janela.corpo());
        focado->setDecimals(3);
        focado->setValue(-1234567.891);
        auto* semFoco = new TNumEdit(janela.corpo());
        semFoco->setDecimals(3);
        semFoco->setValue(-1234567.891);
        auto* desabilitado = new TNumEdit(janela.corpo());
        desabilitado->setValue(1234.5);
        desabilitado->setEnabled(false);
        campos->addRow(QStringLiteral("Com foco:"), focado);
        campos->addRow(QStringLiteral("Sem foco:"), semFoco);
        campos->addRow(QStringLiteral("Desabilitado:"), desabilitado);
        janela.resize(520, 260);
        janela.show();
        janela.activateWindow();
        // Focus takes effect in an active window, so the fields are not touched until the window
        // system reports it.
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        // Giving this field the focus and then taking it away draws it as one the operator has
        // left, not as one never entered.
        semFoco->setFocus(Qt::TabFocusReason);
        focado->setFocus(Qt::TabFocusReason);
        fotografa(janela, "TNumEdit");
    }

    // Feeds the window a raw PostgreSQL unique-key message, with its quoted constraint name, to
    // picture what it shows for it.
    void erro()
    {
        TF_Erro janela;
        janela.Traduz(QStringLiteral("duplicate key value violates unique constraint \"pesagem_desossa_pkey\""));
        fotografa(janela, "TF_Erro");
    }

    // Photographs the window with rows from the database, then saves a page of the printed report.
    // The report's lines are written by hand, but its heading texts come from the window, so the
    // window has to be opened first.
    void inconsistencias()
    {
        banco->executar(QStringLiteral(
            "insert into zenta_fis.inconsistencia_pendente (codigo_empresa, data, chave, especie, documento, descricao_erro) values "
            "(1, zenta.sysdate(), 'PESAGEM 184233', 'PRODUCAO', 'OP 12345', 'Conta contábil não encontrada para o tipo de movimentação 512 (Entrada de Produção) do produto 1001 - PICANHA BOVINA RESFRIADA.'),"
            "(1, zenta.sysdate(), 'PESAGEM 184234', 'PRODUCAO', 'OP 12345', 'Centro de custo da linha DESOSSA 1 inativo.'),"
            "(1, zenta.sysdate(), 'CAIXA 99120044', 'CONSUMO', 'OP 12346', 'Período contábil 12/2026 fechado para a empresa 1.')"));
        // Runs the server procedure on the pending rows before the window opens its list.
        banco->executar(QStringLiteral("CALL zenta_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"));
        TF_ProcessarContabilizacaoInconsistencia janela;
        janela.AbreLista();
        fotografa(janela, "TF_ProcessarContabilizacaoInconsistencia");

        RelatorioInconsistencias relatorio{janela.textoEmpresa, janela.textoPeriodo, janela.dataEmissao, {}};
        // The keys run from PESAGEM 184230 to 184232. The long description shows how the report
        // lays out text of that length.
        for (int i = 0; i < 3; ++i)
            relatorio.linhas.append({"1", "PRODUCAO", "15/12/2026", QStringLiteral("PESAGEM 18423%1").arg(i), "OP 12345",
                                     "Conta contábil não encontrada para o tipo de movimentação 512 (Entrada de Produção) "
                                     "do produto 1001 - PICANHA BOVINA RESFRIADA."});
        // Scale is pixels per point: 96.0 / 72 is about 1.33, making an A4 page of 595 by 842
        // points roughly 794 by 1123 pixels. The decimal in 96.0 matters, as integer division
        // would give 1.
        const QImage pagina = relatorio.montar()->pagina(1, 96.0 / 72); // A4 at 96 dpi
        // The page is an image rather than a window, so it is saved directly, and a failed write
        // fails the test.
        QVERIFY(pagina.save(QDir(pastaFotografias()).filePath("RelatorioInconsistencias.png")));
        // Removes the rows from the shared database so they do not stay behind for later tests.
        banco->executar(QStringLiteral("delete from zenta_fis.inconsistencia_contabilizacao"));
    }

    // Draws the message windows with different texts, sizes and options. Variants of one class get
    // separate file names, or the later picture would overwrite the earlier one.
    void mensagens()
    {
        TF_MensagemPadrao padrao;
        padrao.Prepara(QStringLiteral("Etiqueta impressa com sucesso na impressora da linha DESOSSA 1."), 12, false);
        fotografa(padrao, "TF_MensagemPadrao");

        TF_MensagemPadrao padraoGrande;
        padraoGrande.Prepara(QStringLiteral("Não existe parametrização de balança para o terminal TERMINAL-DESOSSA-01.\n"
                                            "Verifique o cadastro de periféricos."), 16, true);
        fotografa(padraoGrande, "TF_MensagemPadrao_16");

        TF_Mensagem grande;
        grande.PreparaLinhas(QStringLiteral("Caixa já consumida em outra pesagem!\nLeia a etiqueta de outra caixa."), 27);
        fotografa(grande, "TF_Mensagem_linhas");

        TF_Mensagem painel;
        Interacao::Pedido pergunta{QStringLiteral("Deseja estornar a última pesagem?"), 20, false, true, true};
        painel.Prepara(pergunta);
        fotografa(painel, "TF_Mensagem_painel");

        TF_Mensagem painelOk;
        // Gives just the text and the size, leaving the rest of the request at its defaults,
        // unlike the question above.
        painelOk.Prepara({QStringLiteral("Data de Abate lido(14/12/2026) diferente da Matéria-Prima Informada na OP!"), 15});
        fotografa(painelOk, "TF_Mensagem_painel_ok");

        TF_ImpressaoEtiquetasMensagem etiquetas;
        etiquetas.Prepara({QStringLiteral("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !")});
        fotografa(etiquetas, "TF_ImpressaoEtiquetasMensagem");

        // Declared before the prompt that receives it, so it is destroyed after it.
        TelaFalsa tela;
        TF_MensagensPesagemDesossa prompt(tela);
        prompt.Prepara(QStringLiteral("Peso líquido (38,420 kg) acima do limite máximo da caixa (30,000 kg)!\n"
                                      "A pesagem não será gravada."), 20);
        fotografa(prompt, "TF_MensagensPesagemDesossa");
    }

    // The picture is taken inside the handler, while the dialog is open and its rows are loaded.
    // Returning Rejected then ends Open without a choice.
    void pesquisa()
    {
        TF_PesquisaGlobal5 janela;
        interacao->aoExibirModal = [&](QDialog&) {
            janela.Word_Search->setText(QStringLiteral("bovin"));
            janela.B_LocalizaClick();
            fotografa(janela, "TF_PesquisaGlobal5");
            return int(QDialog::Rejected);
        };
        db::Value codigo;
        // PostgreSQL keeps capitals in quoted aliases, so they can serve as column titles. The
        // last two arguments preselect the operator "contains" and the second column, so "bovin"
        // is looked for inside the description.
        janela.Open(QStringLiteral("select codigo_produto as \"Código\", descricao as \"Descrição\", "
                                   "codigo_unidade_medida as \"Unidade\" from zenta_ven.produto"),
                    1, codigo, {}, pgStyle::pgWordSearch, 3, 2);
        // The handler refers to the local dialog, while interacao outlives this function. Left in
        // place, it would reach a destroyed window at the next modal dialog.
        interacao->aoExibirModal = nullptr;
    }
};

QTEST_MAIN(TstScreenshots)
#include "tst_screenshots.moc"
