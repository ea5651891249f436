#pragma once
// Label layouts made by a test in its own copy of the plant, and what reached
// a port that is a file.
#include "BancoTeste.h"
#include "common/ClausulasSql.h"
#include "labels/CampoLayout.h"

#include <QFile>
#include <QList>
#include <QString>

// One field of a field layout.
struct CampoTeste {
    QString tipo;       // 'V', 'U' or a constant's type
    QString conteudo;
    QString formato = {};
    int tamanho = 0;    // 0: none
    int eliminaEspaco = 0;
};
// One record of a field layout, with its fields in order.
struct RegistroTeste {
    int ordem;
    int fixo;
    QList<CampoTeste> campos;
};

class LayoutsTeste {
public:
    explicit LayoutsTeste(BancoTeste& banco) : banco_(banco) {}

    // A template layout; an empty template is stored as NULL.
    void modelo(int id, const QString& sql, const QString& zpl203, const QString& zpl300 = {}, const QString& zpl600 = {})
    {
        banco_.admin(QStringLiteral("DELETE FROM zenta_ven.layout_exp WHERE id_layout_exp = %1;"
                                    "INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao, novo_layout, sql,"
                                    " layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi)"
                                    " VALUES (%1, 'Modelo de teste', 1, %2, %3, %4, %5)")
                         .arg(id)
                         .arg(LiteralSql(sql), textoOuNulo(zpl203), textoOuNulo(zpl300), textoOuNulo(zpl600)));
    }

    // A field layout with its records and fields.
    void campos(int id, const QString& sql, const QList<RegistroTeste>& registros)
    {
        banco_.admin(QStringLiteral("DELETE FROM zenta_ven.layout_exp WHERE id_layout_exp = %1;"
                                    "INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao, novo_layout, sql)"
                                    " VALUES (%1, 'Campos de teste', 0, %2)")
                         .arg(id)
                         .arg(LiteralSql(sql)));
        for (const RegistroTeste& r : registros) {
            const int idRegistro = ++ultimoId_;
            banco_.admin(QStringLiteral("INSERT INTO zenta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp,"
                                        " ordem, fixo) VALUES (%1, %2, %3, %4)")
                             .arg(idRegistro)
                             .arg(id)
                             .arg(r.ordem)
                             .arg(r.fixo));
            int ordem = 0;
            for (const CampoTeste& c : r.campos)
                banco_.admin(QStringLiteral("INSERT INTO zenta_ven.layout_exp_campo (id_layout_exp_campo,"
                                            " id_layout_exp_registro, ordem, tipo, conteudo, formato, tamanho,"
                                            " elimina_espaco_vazio) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                                 .arg(++ultimoId_)
                                 .arg(idRegistro)
                                 .arg(++ordem)
                                 .arg(LiteralSql(c.tipo), LiteralSql(c.conteudo), textoOuNulo(c.formato),
                                      c.tamanho ? QString::number(c.tamanho) : QStringLiteral("NULL"))
                                 .arg(c.eliminaEspaco));
        }
    }

private:
    static QString textoOuNulo(const QString& t) { return t.isEmpty() ? QStringLiteral("NULL") : LiteralSql(t); }
    BancoTeste& banco_;
    int ultimoId_ = 10000;
};

// Everything written to a port that is a file.
inline QByteArray conteudoPorta(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
