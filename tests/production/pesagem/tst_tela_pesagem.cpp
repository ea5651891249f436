// The weighing screen opened from the list's "I&niciar" on the demo plant.
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include <QtTest>

class TstTelaPesagem : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DESOSSA01");
        banco = std::make_unique<BancoTeste>();
    }
    void cleanupTestCase() { banco.reset(); }

    void abreDoIniciar()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa lista;
        lista.show();
        QString titulo;
        interacao.aoExibirModal = [&](QDialog& janela) {
            janela.show();
            titulo = janela.windowTitle();
            janela.close();
            return int(QDialog::Rejected);
        };
        lista.btnIniciarClick();
        QCOMPARE(titulo, QString("Detalhes Entrada Produção"));
        qDebug() << interacao.textos() << interacao.erros;
    }
};

QTEST_MAIN(TstTelaPesagem)
#include "tst_tela_pesagem.moc"
