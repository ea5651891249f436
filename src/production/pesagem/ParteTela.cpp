/*
 * Gives the parts of the weighing screen their shared objects through tela_ at each call, so that
 * no part keeps a copy of the state or mode that could go stale.
 */
#include "production/pesagem/ParteTela.h"

#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QButtonGroup>

Ui::TCF_PesagemDesossaDetalhe& ParteTela::ui() const { return tela_.ui(); }
EstadoPesagem& ParteTela::estado() const { return tela_.estado; }
ListaPesagemDesossa& ParteTela::lista() const { return tela_.lista(); }
int ParteTela::modo() const { return tela_.cxRadioGroup1->checkedId(); }

bool ParteTela::leitorTecladoAtivo() const
{
    return ui().CheckBox2->isChecked() && modoComLeitor(modo()) && estado().parametroPeriferico.TipoLeitor == u"L";
}

void ParteTela::poeCaixaLida(const QString& numeroCaixa, double idLoteEntrada)
{
    estado().CodBarra = numeroCaixa;
    ui().Edit6->setText(numeroCaixa);
    estado().id_lote_entrada = idLoteEntrada;
}

void ParteTela::rearmaLeitor()
{
    // In other modes the flag is left as it was, not cleared.
    if (leitorTecladoAtivo())
        estado().erroUSB = true;
}
