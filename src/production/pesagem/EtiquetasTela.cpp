/*
 * Checks, composes and sends the two labels a weighing can print. Each public method refuses a
 * missing or inactive layout, binds its parameters and passes on to imprimir, which chooses
 * between two paths. Outside a weighing unit the lines are written to the port at once; inside one
 * they are composed immediately but handed to the unit. Both paths share the cache of compositions
 * held by the object and report to the screen's printer state.
 */
#include "production/pesagem/EtiquetasTela.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "labels/ComposicaoLayout.h"
#include "labels/MensagensImpressora.h"
#include "labels/ParametrosEtiqueta.h"
#include "labels/SaidaLinhas.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/EstadoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasBanco.h"
#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QFile>
#include <QScopeGuard>

namespace {

// A date of the print as its parameter: null when there is none.
db::Value dataParametro(const QDate& data) { return data.isValid() ? db::Value(data) : db::Value(); }

} // namespace

QStringList ComporLinhasLayout(double idLayout, const TParametrosEtiquetaList& parametros, LayoutsCompostos* compostos)
{
    QStringList linhas;
    try {
        // Without a cache from the caller this local one serves the single call, and the
        // composition is lost with it.
        LayoutsCompostos soEsta;
        linhas = TextoDoLayoutGuardado(idLayout, parametros, FormaCampo::Curta, compostos ? *compostos : soEsta).linhas;
    } catch (const std::exception& erro) {
        // The log line keeps the layout's id, because the error raised next carries only the
        // message text and no longer the original exception type.
        qCWarning(lcLabels) << "layout" << idLayout << TextoExcecao(erro);
        throw Erro(TextoExcecao(erro));
    }
    // A label with nothing to print is not a printed label.
    if (linhas.join(QString()).trimmed().isEmpty())
        throw Erro(MensagensImpressora::etiquetaVazia());
    return linhas;
}

void ImprimirLinhasLayout(double idLayout, const TParametrosEtiquetaList& parametros, const QString& porta,
                          LayoutsCompostos* compostos)
{
    // The port opens first: a printer that cannot be reached fails before the composition.
    SaidaLinhas saida(porta);
    const QStringList linhas = ComporLinhasLayout(idLayout, parametros, compostos);
    for (const QString& linha : linhas)
        saida.EscreverLinha(linha);
    // Reached only when every line was written; an exception above skips it and leaves the port to
    // the destructor of saida.
    saida.Fechar();
}

// Returns normally instead of throwing, so the caller learns of the refusal only from v_erro.
void EtiquetasTela::recusar(const QString& mensagem)
{
    Interacao::Pedido pedido;
    pedido.texto = mensagem;
    pedido.fonte = 15;
    Interacao::atual().mensagem(pedido);
    estado().v_erro = true;
    rearmaLeitor();
}

void EtiquetasTela::imprimir(const db::Value& layout, const TParametrosEtiquetaList& parametros)
{
    tela().estadoImpressora.AntesDaEtiqueta();
    // Inside a weighing unit the label waits for the unit's commit, which
    // sends it; the printer is asked for its state once it has the label.
    UnidadePesagem* unidade = UnidadePesagem::atual();
    if (!unidade) {
        // The guard runs after the print in the return statement has finished, and also when that
        // print throws.
        const auto depois = qScopeGuard([this] { tela().estadoImpressora.EtiquetaEnviada(); });
        return ImprimirLinhasLayout(layout.asFloat(), parametros, tela().impressora.portaImpressora(), &compostos_);
    }
    // Composing here, not at the commit, makes a layout error or an empty label throw while the
    // unit can still fail. The port is also read now.
    unidade->guardaEtiqueta(tela().impressora.portaImpressora(), ComporLinhasLayout(layout.asFloat(), parametros, &compostos_));
    // The callback keeps `this`, so this object must still exist when the unit runs it.
    unidade->aposGravar(QStringLiteral("estadoImpressora"), [this] { tela().estadoImpressora.EtiquetaEnviada(); });
}

void EtiquetasTela::ImprimirEtiquetaLinha()
{
    const ListaPesagemDesossa& l = lista();
    const db::Value layout = l.linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"));
    // Tested before the active flag, so a line without a layout gets the message about the
    // register and not the one about an inactive layout.
    if (layout.isNull())
        return recusar(TextoPesagem::tr("É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"));
    if (l.linha(QStringLiteral("ETIQUETA_ATIVA")).asInteger() == 0)
        return recusar(TextoPesagem::tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                           .arg(l.linha(QStringLiteral("DESCRICAO_ETIQUETA")).asString()));
    TParametrosEtiquetaList parametros;
    parametros.Add(QStringLiteral("ID_ORDEM_PRODUCAO"), l.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")), db::ValueType::Float);
    // The weighing the label is for, by its own key: the one the unit records (none outside a unit).
    const UnidadePesagem* unidade = UnidadePesagem::atual();
    // A last weighing of 0 means that the unit has recorded none yet; the parameter is still
    // added, as a null of type Float.
    parametros.Add(QStringLiteral("ID_PESAGEM_DESOSSA"), unidade && unidade->ultimaPesagem() != 0 ? db::Value(unidade->ultimaPesagem()) : db::Value(),
                   db::ValueType::Float);
    imprimir(layout, parametros);
}

void EtiquetasTela::ImprimirEtiquetaDestino(const DestinoEtiqueta& destino)
{
    if (destino.layout.isNull())
        return recusar(TextoPesagem::tr("É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"));
    if (destino.ativo.asInteger() == 0)
        return recusar(TextoPesagem::tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(destino.layout.asString()));
    TParametrosEtiquetaList parametros;
    // LOTE and DIA take the type of the value they carry, while the two dates are declared as
    // Date, so a missing date still goes as a typed null.
    parametros.Add(QStringLiteral("LOTE"), destino.loteEtiqueta, destino.loteEtiqueta.type());
    parametros.Add(QStringLiteral("DIA"), destino.dia, destino.dia.type());
    parametros.Add(QStringLiteral("DATA_PRODUCAO"), dataParametro(destino.dataProducao), db::ValueType::Date);
    parametros.Add(QStringLiteral("DATA_ABATE"), dataParametro(destino.dataAbate), db::ValueType::Date);
    imprimir(destino.layout, parametros);
}
