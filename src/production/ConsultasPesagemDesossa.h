#pragma once
// The statements of the weighing list, each written once.
#include <QString>

namespace consultas {

// Q_Linha: the lines this user may weigh on (binds VERSAO_CONTROLE_ESTOQUE).
QString linhas();
// The deboning lines of a company the user may work with (binds CODIGO_EMPRESA).
QString linhaPadrao();
// Production steps of a line (binds ID_LINHA_PRODUCAO).
QString processosDaLinha();
// Company production parameters read by the search and the weighing screen (binds CODIGO_EMPRESA).
QString parametrosEmpresa();
QString producaoPorLocal();
QString localProducaoUsuario();
// Q_PesagemDesossa: the orders of a line and day with their realised quantities.
QString ordens();
// The situation of one production table now, by the list's rule (binds ID_TABELA_PCP).
QString situacaoTabelaPcp();

// Joined after the production table T: SIT.D_SITUACAO_TABELA_PCP and
// SIT.SITUACAO_HISTORICO, the table's situation and history code as the rules read them.
QString juncaoSituacaoTabelaPcp();
// The list's situation rules over those two columns.
QString regraSituacaoTabelaPcp();
QString regraSituacaoOp();
// The orders of table T (ORDP, line LIN) this terminal and production step
// may weigh (binds ID_PROCESSO, CONTROLA_PRODUCAO_TERMINAL, TERMINAL).
QString filtrosProcessoTerminal();

} // namespace consultas
