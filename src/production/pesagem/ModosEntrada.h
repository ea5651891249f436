#pragma once
// The entry modes of the weighing screen ("Balança", "Manual", "Leitor",
// "Leitor e Balança") and who may use them, the checks of the terminal's
// configuration for each mode, opening and closing the weighing (F1),
// "Pesagem Manual", leaving the weight and quantity fields, and what follows
// a label reading.
#include "production/pesagem/ParteTela.h"

#include <QString>

struct TParametrizacaoPeriferico;

class ModosEntrada : public ParteTela {
public:
    using ParteTela::ParteTela;

    static inline const QString CaptionAbrir = QStringLiteral("F1-&Abrir");
    static inline const QString CaptionEncerrar = QStringLiteral("F1-E&ncerrar");

    // The mode an order opens in: the line's FORMA_ENTRADA_PADRAO, the reader
    // when the order has a slaughter date, and "Balança" instead of "Manual"
    // for an operator without the manual rights.
    static int FormaEntradaInicial(const QString& formaEntradaPadrao, bool temDataAbate, bool modoManualPermitido);
    // The refusal of a mode by the terminal's configuration, after "Terminal: "
    // and the terminal's name; empty when the mode can be used.
    static QString RecusaConfiguracao(int modo, const TParametrizacaoPeriferico& p);
    // "Pesagem Manual" checked or the single-message protocol.
    bool confirmacaoLiberada() const;

    // Selects the mode without applying it (the screen applies it once it has loaded).
    void SelecionaFormaEntrada(int modo);
    // The entry mode change (cxRadioGroup1).
    void cxRadioGroup1Click();
    // The manual mode item and "&Pesagem Automática" by the operator's rights.
    void AplicaDireitosOperador();

    // F1: opens or closes the weighing.
    void SpeedButton10Click();
    // The list's order is closed: every control but "&Sair" disabled, and
    // nothing of the screen's that writes runs any more (keys, buttons, codes).
    void BloqueiaOrdemEncerrada();
    // Closes the weighing: scale switch off, F1 back to "F1-&Abrir" in green.
    void FechaPesagem();
    // F1's caption, in green.
    void captionF1(const QString& caption);
    // F1 shows "F1-E&ncerrar": the weighing is open.
    bool pesagemAberta() const;
    // The load on the scale was there before this change (a mode, a product,
    // F1, the scale lent to the return): in the scale modes nothing is
    // offered until the scale shows a new load (light, or unstable in the
    // fixed layouts), which re-arms Nova_Pesagem.
    void AguardaNovaCarga();
    void ChkPesagemManualClick();
    void Edit2Exit();
    void nEdtQtdManualExit();
    // B_Confirma pressed by the screen's own flow (a box confirmed with its
    // label's weight, a weight typed); a code being read remembers nothing across it.
    void Confirma();
    // After a code or all labels of a hook rack have been read.
    void ProsseguePosLeitura();
    // The warehouse address panel: shown in "Balança" and "Manual".
    void ExibePainelEnderecamento();

private:
    void aplicaPesagemManualDoModo(int m);
    void aplicaComum(int m);
    void aplicaBalancaManualLeitorBalanca(int m);
    void aplicaLeitor();
    void pesoEditavel(bool editavel);
    void habilitaGancheira(bool habilita);
};
