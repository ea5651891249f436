#pragma once
// The pace chart's statement for today's default line (the quarters of every
// order and the line's stops), median of warm runs, with its round trips.
// Prints its line and returns 1 when the target (100 ms, one round trip) is
// missed or the chart shows no weighing of a day that has them.
class PlantaMedida;

int MedirRitmo(PlantaMedida& planta);
