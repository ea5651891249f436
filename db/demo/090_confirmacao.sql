-- The beef line prints its line label after every weighing, so a box
-- weighed on the demo terminal ends at the printer chosen on the screen.
UPDATE zenta_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1 WHERE id_linha_producao = 1;
