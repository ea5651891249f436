#pragma once
// The demo plant as the screen tests expect it, shared by the test programs
// of the screen: the plant reset before each test, the database copy and
// the module settings of the program, and the messages shown.
#include "Auditoria.h"
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "TelaPesagemTeste.h"
#include "common/ConfiguracaoModulo.h"
#include "common/TF_PesquisaGlobal5.h"

#include <QPushButton>
#include <QtTest>
#include <memory>

// The demo plant as the screen tests expect it before each of them.
inline const char* const plantaDemo =
    "UPDATE zenta.config_zenta SET versao_controle_estoque = 2, utiliza_rendimento = 1;"
    "UPDATE zenta_pcp.linha_producao SET forma_entrada_padrao = 'B' WHERE id_linha_producao = 1;"
    "UPDATE zenta_rh.funcionario SET permite_pesagem_desossa_manual = 1, pesagem_desossa_manual = 1,"
    "       permitir_pesagem_desossa_aut = 1, pesagem_desossa_leitor = 1 WHERE username = 'operador';"
    "UPDATE zenta_pcp.parametro_balanca SET porta = 'COM1', porta_leitor = 'COM2', tipo_leitor = 'S'"
    " WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametro_balanca_item SET protocolo_captura_peso = 0,"
    "       porta = CASE id_parametro_balanca_item WHEN 1 THEN 'COM1' END,"
    "       ip = CASE id_parametro_balanca_item WHEN 2 THEN '127.0.0.1' END,"
    "       padrao = CASE id_parametro_balanca_item WHEN 1 THEN 1 ELSE 0 END"
    " WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametros SET utiliza_controle_producao = 0 WHERE codigo_empresa = 1;"
    "UPDATE zenta_pcp.ordem_producao SET situacao = 'P' WHERE data >= current_date;";

inline const QString terminal = "Terminal: DESOSSA01";

inline QStringList dlgs(const InteracaoTeste& interacao)
{
    QStringList t;
    for (const auto& r : interacao.registros)
        if (r.tipo == InteracaoTeste::Tipo::Dlg)
            t << r.texto;
    return t;
}

// The messages other than the missing demo devices (nothing is on COM1 or COM2 here).
inline QStringList mensagens(const InteracaoTeste& interacao)
{
    QStringList t;
    for (const QString& texto : dlgs(interacao))
        if (!texto.startsWith("Leitor Serial parametrizado") && !texto.startsWith("Porta de Comunicação parametrizada"))
            t << texto;
    return t;
}

// Everything shown and every error, for the failure messages.
inline QByteArray tudo(const InteracaoTeste& interacao)
{
    return (interacao.textos() + interacao.erros).join(" | ").toUtf8();
}

// What the screen showed, without the missing demo devices.
inline QList<InteracaoTeste::Registro> mostrados(const InteracaoTeste& interacao)
{
    QList<InteracaoTeste::Registro> r;
    for (const auto& m : interacao.registros)
        if (m.tipo != InteracaoTeste::Tipo::Dlg || (!m.texto.startsWith("Leitor Serial parametrizado") &&
                                                    !m.texto.startsWith("Porta de Comunicação parametrizada")))
            r << m;
    return r;
}

// F5 with the weight the scale left.
inline void confirmar(AberturaTela& a, double peso)
{
    a.tela->estado.Peso_Gravar = peso;
    a.tela->estado.Nova_Pesagem = true;
    a.tela->estado.v_erro = false;
    auto* f5 = a.w<QPushButton>("B_Confirma");
    f5->setEnabled(true);
    f5->click();
}

// What every screen test program does around its tests.
class PlantaDemoTela {
protected:
    std::unique_ptr<ConfiguracaoTeste> configuracao;
    std::unique_ptr<BancoTeste> banco;

    void admin(const QString& sql) { banco->admin(sql); }
    // A file in the program's folder for the screen's printer port: the labels' bytes land there.
    QString portaArquivo() const { return configuracao->pasta.filePath(QStringLiteral("impressora")); }
    // The screen of the beef line's order of that product, as the list shows it now.
    void abrirProduto(AberturaTela& a, const QString& produto)
    {
        QVERIFY2(a.irParaProduto(produto), qPrintable(produto));
        a.abrir();
    }
    void prepararPrograma()
    {
        qputenv("ClientName", "DESOSSA01");
        configuracao = std::make_unique<ConfiguracaoTeste>();
        banco = std::make_unique<BancoTeste>();
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5(); // made by the module when it loads
    }
    // The program ends with the plant whole: the audit finds no breach.
    void encerrarPrograma()
    {
        if (banco)
            auditoria::verificar(*banco);
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        banco.reset();
    }
};

