#pragma once
// The real windows of the interaction seam, shown without a modal loop: each
// window the seam would run modally is shown, handed to aoExibir (which looks
// at it and clicks it through its public slots), hidden again, and its result
// returned. Sounds and beeps are recorded instead of played.
#include "common/Interacao.h"

#include <QDialog>
#include <QList>
#include <QtTest>
#include <functional>

class JanelasSemBloqueio : public InteracaoJanelas {
public:
    JanelasSemBloqueio() { Interacao::instalar(this); }
    ~JanelasSemBloqueio() override { Interacao::instalar(nullptr); }

    int exibirModal(QDialog& janela) override
    {
        janela.setResult(QDialog::Rejected);
        janela.show();
        if (!QTest::qWaitForWindowExposed(&janela))
            qWarning("janela não exposta: %s", qPrintable(janela.objectName()));
        janela.activateWindow();
        if (!QTest::qWaitForWindowActive(&janela))
            qWarning("janela não ativa: %s", qPrintable(janela.objectName()));
        ++exibidas;
        if (aoExibir)
            aoExibir(janela);
        janela.hide();
        return janela.result();
    }
    void som(Som s) override { sons.append(s); }
    void bipe() override { ++bipes; }

    std::function<void(QDialog&)> aoExibir;
    QList<Som> sons;
    int bipes = 0;
    int exibidas = 0;
};
