/*
 * Lists the rows of Q_Inconsistencia in a grid and prints those same rows as a report. The
 * constructor joins query, model and grid and reads the report's date and company, but sets no
 * statement, so AbreLista has to run before there is anything to show or print. B_ImprimeClick
 * chooses the default printer and leaves the rest to Imprime, which reads the open query directly,
 * not the grid.
 */
#include "shell/TF_ProcessarContabilizacaoInconsistencia.h"

#include "common/Erro.h"
#include "common/GuardaEventos.h"
#include "common/ImpressoraRelatorio.h"
#include "common/ModeloConsulta.h"
#include "common/Registro.h"
#include "common/Relatorio.h"
#include "shell/RelatorioInconsistencias.h"
#include "shell/RotinasBanco.h"

#include "ui_TF_ProcessarContabilizacaoInconsistencia.h"

#include <QHeaderView>
#include <QPrinter>
#include <QPrinterInfo>

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), ui(new Ui::TF_ProcessarContabilizacaoInconsistencia)
{
    montarForm(*ui);
    B_Imprime = ui->B_Imprime;
    cxGrid1 = ui->cxGrid1;
    modelo = new ModeloConsulta(Q_Inconsistencia, this);
    modelo->definirColunas({
        {QStringLiteral("CODIGO_EMPRESA"), tr("Empresa")},
        {QStringLiteral("DATA"), tr("Data"), -1, QStringLiteral("dd/MM/yyyy")},
        {QStringLiteral("CHAVE"), tr("Chave")},
        {QStringLiteral("ESPECIE"), tr("Espécie")},
        {QStringLiteral("DOCUMENTO"), tr("Documento")},
        {QStringLiteral("DESCRICAO"), tr("Descrição")},
    });
    cxGrid1->setModel(modelo);
    cxGrid1->verticalHeader()->hide();
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1->horizontalHeader()->setFont(font());
    // The description wraps: rows grow with it.
    cxGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(B_Imprime, &QToolButton::clicked, this, guardado([this] { B_ImprimeClick(); }));

    // These calls query the database, so creating the window needs a working connection and can
    // throw. The date is the server's, independent of this computer's clock.
    dataEmissao = DataHoraServidor().date();
    textoEmpresa = RetornaNomeEmpresa(RetornaEmpresaAtual().asFloat());
    const QString hoje = dataEmissao.toString(QStringLiteral("dd/MM/yyyy"));
    // The period printed is that single day, as both start and end.
    textoPeriodo = hoje + QStringLiteral(" a ") + hoje;
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() { delete ui; }

void TF_ProcessarContabilizacaoInconsistencia::AbreLista()
{
    // descricao is cut to 250 characters for the grid, while i.* also brings the whole
    // descricao_erro, which the report prints: an error of 400 characters shows 250 here and all
    // 400 on paper.
    Q_Inconsistencia.setSql(QStringLiteral(
        "select i.*, substr(i.descricao_erro, 1, 250) descricao\n"
        "  from zenta_fis.inconsistencia_contabilizacao i\n"
        " order by data, especie"));
    modelo->reabrir();
    // The last column is left out because it stretches over the remaining width; of the six
    // columns, 0 to 4 are fitted.
    for (int coluna = 0; coluna + 1 < modelo->columnCount(); ++coluna)
        cxGrid1->resizeColumnToContents(coluna);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        throw Erro(tr("Nenhuma impressora padrão está instalada neste computador."));
    QPrinter impressora(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    Imprime(impressora);
}

void TF_ProcessarContabilizacaoInconsistencia::Imprime(QPrinter& impressora)
{
    impressora.setDocName(QStringLiteral("Relação Inconsistências Contabilização"));
    RelatorioInconsistencias relatorio{textoEmpresa, textoPeriodo, dataEmissao, {}};
    for (int linha = 0; linha < Q_Inconsistencia.recordCount(); ++linha) {
        // indexOf compares exactly, so names are written in lower case, as PostgreSQL returns
        // unquoted ones. The column description passed serves only to give dates the grid's
        // format.
        auto campo = [&](const char* nome) {
            return ModeloConsulta::formatar(
                Q_Inconsistencia.valueAt(linha, int(Q_Inconsistencia.fieldNames().indexOf(QString::fromLatin1(nome)))),
                ColunaConsulta{QString(), QString(), -1, QStringLiteral("dd/MM/yyyy")});
        };
        // The report's column order, which differs from the grid's: species comes before date.
        relatorio.linhas.append({campo("codigo_empresa"), campo("especie"), campo("data"), campo("chave"),
                                 campo("documento"), campo("descricao_erro")});
    }
    QString motivo;
    if (!ImpressoraRelatorio::enviar(*relatorio.montar(), impressora, &motivo)) {
        // The printer's reason goes to the log; the user gets the general message below.
        qCWarning(lcProduction).noquote() << "inconsistency list not printed:" << motivo;
        throw Erro(tr("Não foi possível imprimir o relatório."));
    }
}
