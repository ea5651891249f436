#pragma once
// The weighing screen as "I&niciar" opens it, for the tests of its parts: the
// weighing list on the demo plant with an order of its choice, the screen
// shown and active, its widgets by object name. The serial port names lead
// nowhere (a test that wants a device puts one there), and the module's
// settings live in a file of the test.
#include "Filho.h"
#include "common/ConfiguracaoModulo.h"
#include "production/GradeOrdens.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

// The module's settings and temporary folder in a folder of the test; COM1
// to COM20 mapped to paths where no device is.
class ConfiguracaoTeste {
public:
    ConfiguracaoTeste()
    {
        qputenv("DESOSSA_CONFIG", pasta.filePath(QStringLiteral("desossa.ini")).toLocal8Bit());
        QDir().mkpath(pasta.filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", pasta.filePath(QStringLiteral("tmp")).toLocal8Bit());
        for (int n = 1; n <= 20; ++n)
            ConfiguracaoModulo::gravar(QStringLiteral("Portas/COM%1").arg(n), pasta.filePath(QStringLiteral("com%1").arg(n)));
    }
    QTemporaryDir pasta;
};

class AberturaTela {
public:
    // The list on its default line, or on the line of that description.
    explicit AberturaTela(const QString& linha = {})
    {
        lista.show();
        if (!linha.isEmpty()) {
            auto* combo = lista.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox2"));
            combo->setCurrentIndex(combo->findText(linha));
            lista.DBLookupComboBox2CloseUp();
        }
    }

    // Makes the first order that satisfies the condition the list's current one.
    bool irParaOrdem(const std::function<bool(ListaPesagemDesossa&)>& condicao)
    {
        auto& l = lista.lista();
        for (int i = 0; i < l.Q_PesagemDesossa.recordCount(); ++i) {
            l.Q_PesagemDesossa.moveTo(i);
            if (condicao(l)) {
                lista.grade()->selecionarLinha(i);
                return true;
            }
        }
        return false;
    }
    // The order of today's first production table of the line for the product code.
    bool irParaProduto(const QString& codigo)
    {
        return irParaOrdem([&](ListaPesagemDesossa& l) {
            return l.ordem(QStringLiteral("CODIGO_PRODUTO")).asString() == codigo &&
                   l.ordem(QStringLiteral("SITUACAO_TABELA_PCP")).asString() == QStringLiteral("Iniciada");
        });
    }

    // Creates and shows the screen of the current order, active.
    TF_PesagemDesossaDetalhe& abrir()
    {
        tela = std::make_unique<TF_PesagemDesossaDetalhe>(&lista);
        tela->show();
        if (!QTest::qWaitForWindowExposed(tela.get()))
            qWarning("a tela não apareceu");
        tela->activateWindow();
        if (!QTest::qWaitForWindowActive(tela.get()))
            qWarning("a tela não ficou ativa");
        return *tela;
    }

    // A control of the screen by its object name.
    template <class T = QWidget>
    T* w(const char* nome) const
    {
        return filho<T>(*tela, nome);
    }
    int modo() const { return tela->cxRadioGroup1->checkedId(); }

    TF_PesagemDesossa lista;
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
};
