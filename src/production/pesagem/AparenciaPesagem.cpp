/*
 * Sets the colours, fonts and sizes of the weighing screen through widget palettes. The panel and
 * button functions build on corTexto, which the weighing code also calls to recolour single texts.
 */
#include "production/pesagem/AparenciaPesagem.h"

#include "common/Estilo.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QToolButton>

namespace aparencia {

void corTexto(QWidget* w, const QColor& cor)
{
    // A disabled control keeps the style's grey.
    QPalette p = w->palette();
    // Labels, buttons and fields draw their text from different palette roles, so all three are
    // set and one function serves them all.
    for (const auto grupo : {QPalette::Active, QPalette::Inactive})
        for (const auto papel : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(grupo, papel, cor);
    w->setPalette(p);
}

QColor corTexto(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText); }

void corFundo(QWidget* campo, bool editavel)
{
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, editavel ? QColor(Qt::white) : QColor(0xd4, 0xd0, 0xc8));
    campo->setPalette(p);
}

void painelPesos(Ui::TCF_PesagemDesossaDetalhe& ui)
{
    // A child widget does not paint its Window colour by itself; without this the black would not
    // show.
    ui.Panel9->setAutoFillBackground(true);
    QPalette fundo = ui.Panel9->palette();
    fundo.setColor(QPalette::Window, Qt::black);
    ui.Panel9->setPalette(fundo);
    for (QWidget* rotulo : {ui.lblBruto, ui.lblTara, ui.lblLiquido})
        corTexto(rotulo, QColor(0xb0, 0xb0, 0xb0));
    corTexto(ui.Label8, Branco);
    corTexto(ui.Label19, Amarelo);
    corTexto(ui.Label22, VerdeClaro);
    corTexto(ui.lblAguardandoPesagem, Amarelo);
}

void barraFuncoes(QWidget* barra)
{
    // Only buttons that already exist under the bar are styled, nested ones included.
    for (QToolButton* botao : barra->findChildren<QToolButton*>()) {
        botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Clicking a function button must not take the keyboard focus from the field in use.
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setMinimumSize(104, 46);
        botao->setFont(estilo::fonte(12, true));
        corTexto(botao, estilo::Marinho);
    }
}

void rotuloDestaque(QWidget* rotulo, const QColor& cor) { corTexto(rotulo, cor); }

} // namespace aparencia
