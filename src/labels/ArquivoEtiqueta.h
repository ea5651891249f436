#pragma once
// The print file of one label of the label generator: "etiqueta_" + the box
// number in the folder ZENTA of the temporary folder (created when absent).
// While a file of that name exists, the name gets the local time
// "DDMMYY_HH_NN_SS" after the box number; after eleven such renamings the
// label is abandoned. The file is written in the ANSI code page, each line
// ended by CR LF, and is deleted when the object goes, whatever became of the
// sending.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class ArquivoEtiqueta {
public:
    using Relogio = std::function<QDateTime()>;

    // Chooses the name; raises Erro when every name tried exists.
    explicit ArquivoEtiqueta(const QString& numeroCaixa, const Relogio& relogio = &QDateTime::currentDateTime);
    ~ArquivoEtiqueta();
    ArquivoEtiqueta(const ArquivoEtiqueta&) = delete;
    ArquivoEtiqueta& operator=(const ArquivoEtiqueta&) = delete;

    const QString& caminho() const { return caminho_; }
    // Writes the lines; raises Erro when the file cannot be written.
    void Gravar(const QStringList& linhas);

    static QString pasta();
    static constexpr int renomeacoesMaximas = 11;

private:
    QString caminho_;
};
