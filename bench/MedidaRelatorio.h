#pragma once
// The weighing report of an order with 5,000 weighings, from "&Visualiza"
// until the preview shows its first page (median of a few runs); the
// weighings live in a unit rolled back afterwards. Prints its line and
// returns 1 when the target (1 s) is missed.
class PlantaMedida;

int MedirRelatorio(PlantaMedida& planta);
