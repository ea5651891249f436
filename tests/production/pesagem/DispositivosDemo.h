#pragma once
// The demo terminal's devices as the end-to-end tests drive them: a serial
// reader whose codes end in a carriage return, a serial scale with the
// generic layout, and the line printing its label after each weighing;
// stock-control version 1 weighs a box's own product (a quarter, raw
// material of the order's family) without a programme to exhaust.
#include "TelaPesagemTeste.h"
#include "common/TNumEdit.h"
#include "tests/devices/AmbienteDispositivos.h"
#include "tools/comum/PtySimulado.h"
#include "tools/comum/QuadroBalanca.h"

#include <QAbstractButton>
#include <functional>

inline const char* const dispositivosDemo =
    "UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
    "UPDATE zenta_pcp.parametro_balanca SET tipo_leitor = 'S', string_inicio_leitor = NULL, string_fim_leitor = E'\\r',"
    "       balanca = 'GENÉRICA' WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametro_balanca_item SET id_balanca = 1 WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 2, localiza_op_said_prod_codbarra = 1"
    " WHERE id_linha_producao = 1;"
    "UPDATE zenta_ven.layout_exp SET ativo = 1;";

// The demo scale's messages: the generic layout, 'E' stable.
using quadroBalanca::QuadroGenerico;

// The demo terminal's devices in the test's port map: the scale on a
// pseudo-terminal at COM1, the reader simulator at COM2.
class DispositivosSimulados {
public:
    explicit DispositivosSimulados(const ConfiguracaoTeste& configuracao)
        : leitor(QStringLiteral("simulador-leitor"), {"--pty", configuracao.pasta.filePath(QStringLiteral("com2"))})
    {
        pronto_ = balanca.criar(configuracao.pasta.filePath(QStringLiteral("com1")), &erro_)
                  && !leitor.aguardarSaida(QStringLiteral("porta serial")).isEmpty();
    }
    bool pronto() const { return pronto_; }
    const QString& erro() const { return erro_; }

    // The scale repeats its stable message, as a scale does, until the
    // weighing is recorded (F5 now and then, when the weighing waits for it).
    void pesarAteGravar(AberturaTela& a, double kg, const std::function<bool()>& gravada)
    {
        for (int i = 0; i < 80 && !gravada(); ++i) {
            balanca.escrever(QuadroGenerico(kg));
            QTest::qWait(100);
            if (i % 10 == 9 && a.w<TNumEdit>("Edit2")->Value() > 0 && a.w<QWidget>("B_Confirma")->isEnabled() && !gravada())
                a.w<QAbstractButton>("B_Confirma")->click();
        }
    }

    PtySimulado balanca;
    Simulador leitor;

private:
    bool pronto_ = false;
    QString erro_;
};
