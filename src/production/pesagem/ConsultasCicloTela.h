#pragma once
// The statements the weighing screen runs when it opens, each written once.
#include <QString>

namespace consultas::ciclo {

// Q_Funcionario: the operator's rights (binds USUARIO, a LIKE pattern).
QString funcionario();
// Q_Parametros: the company's production parameters (binds CODIGO_EMPRESA).
QString parametrosProducao();
// The sales parameters: the returns warehouse with its name and flag (binds CODIGO_EMPRESA).
QString parametrosVendas();
// The label-number parameters with the company's SIF (binds CODIGO_EMPRESA).
QString parametrosNumeroEtiqueta();
// The addresses of a warehouse (binds CODIGO_ALMOXARIFADO).
QString enderecosAlmoxarifado();
// The species the operator may use through the lot parameters (binds
// CODIGO_EMPRESA, USUARIO, FAMILIA, UTILIZA_RENDIMENTO, ORIGEM).
QString especies();
QString tipificacoes();
QString qualidades();

// A database user as a LIKE pattern that matches that user only.
QString padraoUsuario(const QString& usuario);

} // namespace consultas::ciclo
