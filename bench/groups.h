#pragma once

/// The groups of measurements. Each prints its rows of the table, and may rely on a fresh process.
namespace hamletry {

void MeasureStart();
void MeasureEngine();
void MeasureTools();
void MeasureCity();
void MeasureEdits();
void MeasureSaving();
void MeasureNames();
void MeasureDrawing();
void MeasureFullGrid();
/// Rows of houses as high as a grid of four storeys and of fifteen.
void MeasureTallGrid();
/// Opening town files, lists and settings of a shape that the game never writes.
void MeasureDamaged();
/// The real program in a window, on a virtual screen.
void MeasureRest();

}  // namespace hamletry
