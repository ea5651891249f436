#pragma once
// The production stop window: a station stopped by the operator or by idle
// time shows how long it has been stopped until a category and a motive are
// chosen. Watches the application's activity while the weighing list lives.
#include "common/TF_Single_Form5.h"
#include "production/ParadaProducao.h"

#include <QEvent>
#include <QFont>
#include <QRect>
#include <QTimer>

namespace Ui { class TF_ControleParadaProducao; }
class QStandardItemModel;
class QTableView;

// The activity a weighing window posts for what the line does without a key
// or a click (a weighing, a code read, a load on the scale): it counts as the
// operator's activity for the idle time. Posted to the window where it
// happened (the application when none).
inline constexpr QEvent::Type EventoAtividadeProducao = QEvent::Type(QEvent::User + 1025);
void SinalizarAtividadeProducao(QObject* janela = nullptr);

// A stop tile shows its whole caption: word-wrapped in the tile's text area,
// in the tile's bold type, made smaller only as far as the caption needs.
inline constexpr int kAlinhamentoTile = Qt::AlignCenter | Qt::TextWordWrap;
QRect AreaTextoTile(const QRect& celula);
QFont FonteDoTile(QFont fonte, const QRect& area, const QString& texto);

class TF_ControleParadaProducao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ControleParadaProducao(QWidget* parent = nullptr);
    ~TF_ControleParadaProducao() override;

    void gerenciarParada(TPrograma programa, double idLinhaProducao);
    void ativaParadaProducao();
    void setIdTabelaPCP(double idTabelaPcp) { vIdTabelaPCP = idTabelaPcp; }
    void atualizaLinhaProducao(double idLinhaProducao);

    // The idle timer fired / a chronometer tick (timers call them).
    void TimerOciosoTimer();
    void TimerCronometroTimer();
    // Tile clicks, by row and column of the tile.
    void categoriaClick(int linha);
    void motivoClick(int linha, int coluna);
    void btnLogoffClick();

    TPrograma programaAtivo = TPrograma::EntradaProducao;
    QString nomeTerminal;
    double vIdLinhaProducaoAtiva = 0;
    double vIdTabelaPCP = 0;
    QDateTime dataInicial;
    double vUltimaCategoriaParadaSelecionada = 0;
    double vUltimoMotivoParadaSelecioado = 0;

    QTimer TimerOcioso;
    QTimer TimerCronometro;
    ParadaProducao& dados() { return dados_; }
    QString cronometro() const;

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void iniciarParada(bool comMensagens);
    void mostrarParada();
    void abrirMotivos();
    void preencherTiles(QTableView* grade, QStandardItemModel* modelo, db::Query& q, int colunas);
    void repintarTiles(QStandardItemModel* modelo);
    void marcarTile(QStandardItemModel* modelo, int linha, int coluna);
    void ligarObservacao(bool ligar);

    Ui::TF_ControleParadaProducao* ui;
    ParadaProducao dados_;
    QStandardItemModel* categorias_;
    QStandardItemModel* motivos_;
    bool observando_ = false;
};
