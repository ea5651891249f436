#pragma once
// The return window as the weighing screen opens it, for the tests of the
// returns and their reversal: the demo plant without returns before each
// test, the generic scale, the file port, the window driven through the
// screen's "&Retornar Matéria-Prima" and the windows it opens in turn.
#include "../pesagem/PlantaDemoTela.h"
#include "common/GuardaEventos.h"
#include "common/TNumEdit.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/retorno/TF_PesagemDesossaRetorno.h"
#include "tools/comum/QuadroBalanca.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QtTest>

inline const char* const balancaGenerica =
    "UPDATE zenta_pcp.parametro_balanca SET balanca = 'GENÉRICA' WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametro_balanca_item SET id_balanca = 1 WHERE id_parametro_balanca = 1;";

// The generic layout's messages, 'E' stable.
using quadroBalanca::QuadroGenerico;

using Tipo = InteracaoTeste::Tipo;

// The return window driven through the weighing screen's button, for any
// screen test (the return tests, the reversal property).
struct JanelaRetorno {
    // The return window opened by the screen's button and driven by conduz;
    // the windows it opens in turn by the map's drivers (by object name).
    using Condutor = std::function<void(QDialog&)>;
    static void retorno(InteracaoTeste& interacao, AberturaTela& a, std::function<void(TF_PesagemDesossaRetorno&)> conduz,
                        QHash<QString, Condutor> outras = {})
    {
        bool aberta = false;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&, conduz, outras](QDialog& d) {
            if (d.objectName() == u"F_PesagemDesossaRetorno") {
                aberta = true;
                auto& j = static_cast<TF_PesagemDesossaRetorno&>(d);
                j.FormShow();
                conduz(j);
                QVERIFY(etiquetaProducao::TGeraEtiquetaTesteira::AguardarTodos(60000));
                j.FormClose();
            } else if (outras.contains(d.objectName())) {
                outras.value(d.objectName())(d);
            }
        });
        a.w<QAbstractButton>("btnRetornarMateriaPrima")->click();
        QVERIFY(aberta);
        interacao.aoExibirModal = nullptr;
    }
    template <class T = QWidget>
    static T* w(TF_PesagemDesossaRetorno& j, const char* nome)
    {
        return qobject_cast<T*>(j.widget(nome));
    }
    // F1 with no tare: the weighing opened on the list's product.
    static void abrePesagem(TF_PesagemDesossaRetorno& j)
    {
        w<TNumEdit>(j, "edtTara")->setValue(0);
        j.btnAbrirPesagemClick();
        QVERIFY(j.pesagemAberta());
    }
    // A stable weight on the scale and F5.
    static void pesaEConfirma(TF_PesagemDesossaRetorno& j, const QString& etiqueta, double kg)
    {
        j.ComDataPacketLeitorPacket(etiqueta);
        QVERIFY2(j.Pesando, qPrintable(etiqueta));
        j.LeituraGenerica(QuadroGenerico(0));
        j.LeituraGenerica(QuadroGenerico(kg));
        QVERIFY(w<QPushButton>(j, "btnConfirma")->isEnabled());
        j.btnConfirmaClick();
    }
};

class RetornoTeste : public PlantaDemoTela, protected JanelaRetorno {
protected:
    QString porta;

    static qint64 retornos() { return contar("SELECT count(*) FROM zenta_pec.entrada_desossa_retorno"); }
    static qint64 caixasRetorno()
    {
        return contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE tipo_movimento = 20 AND desossa = 1");
    }
    QByteArray bytesPorta() const
    {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void abrir(AberturaTela& a, const QString& produto = QStringLiteral("1014"))
    {
        abrirProduto(a, produto);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
    }
    // A statement of a unit sent by the user-interface thread (the label
    // generator's worker shares the connection but runs no unit here).
    static bool naUnidade(db::Database& d) { return d.inTransaction() && QThread::currentThread() == qApp->thread(); }
    // How many statements acao sends inside units.
    int instrucoesNaUnidade(const std::function<void()>& acao)
    {
        return CorteConexao(*this->banco, naUnidade).contar(acao);
    }
    // Runs acao with the module's connection ended by the server (another
    // session's pg_terminate_backend) just before the alvo-th statement sent
    // inside a unit; the connection is made again afterwards.
    void derrubandoNaInstrucao(int alvo, const std::function<void()>& acao)
    {
        CorteConexao corte(*this->banco, naUnidade);
        corte.cortarEm(alvo, [&] { executarGuardado(acao); });
        QVERIFY2(db::Database::byName("Data_Base").reconnect(), "o servidor voltou");
    }

    // Runs acao with the connection lost at the first COMMIT of a unit:
    // after the server committed (the answer lost) or before it did.
    void cortandoNoCommit(bool gravado, const std::function<void()>& acao)
    {
        CorteConexao corte(*this->banco, naUnidade);
        corte.cortarNoCommit(gravado, [&] { executarGuardado(acao); });
    }

    void prepararRetornos()
    {
        prepararPrograma();
        porta = configuracao->pasta.filePath(QStringLiteral("impressora"));
    }
    // The demo plant as the screen tests expect it, with the generic scale and no returns.
    void limparRetornos()
    {
        admin(QString::fromLatin1(plantaDemo) + QString::fromLatin1(balancaGenerica) +
              "DELETE FROM zenta_pcp.segunda_via WHERE id_lote_entrada IN"
              " (SELECT id_lote_entrada_retorno FROM zenta_pec.entrada_desossa_retorno);"
              "CREATE TEMP TABLE r AS SELECT id_lote_entrada_retorno FROM zenta_pec.entrada_desossa_retorno;"
              "DELETE FROM zenta_pec.entrada_desossa_retorno;"
              "DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada IN (SELECT id_lote_entrada_retorno FROM r);");
        QFile::remove(porta);
    }
};
