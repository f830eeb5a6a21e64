#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

constexpr SlotText<LabelSlot> labels[] {
    { LabelSlot::knee, u8"RODILLA" },
    { LabelSlot::threshold, u8"UMBRAL" },
    { LabelSlot::range, u8"RANGO" },
    { LabelSlot::attack, u8"ATAQUE" },
    { LabelSlot::accent, u8"ACENTO" },
    { LabelSlot::hysteresis, u8"HISTÉRESIS" },
    { LabelSlot::hold, u8"MANTENER" },
    { LabelSlot::release, u8"LIBERACIÓN" },
    { LabelSlot::sCurve, u8"S-CURVA" },
    { LabelSlot::aGain, u8"A-GANANCIA" },
    { LabelSlot::ambience, u8"AMBIENTE" },
    { LabelSlot::inputGain, u8"ENTRADA" },
    { LabelSlot::outputGain, u8"SALIDA" },
    { LabelSlot::detect, u8"DETECCIÓN" },
    { LabelSlot::outputMeter, u8"SALIDA" },
    { LabelSlot::detectionName, u8"MANTENER" },
    { LabelSlot::mini, u8"MINI" },
    { LabelSlot::reverseMode, u8"MODO INVERSO" },
    { LabelSlot::credit, u8"CRÉDITO" },
    { LabelSlot::hint, u8"PISTA" },
    { LabelSlot::freeze, u8"CONGELAR" },
    { LabelSlot::basic, u8"BÁSICO" },
    { LabelSlot::analyzer, u8"ANALIZADOR" },
    { LabelSlot::sidechain, u8"SIDECHAIN" },
    { LabelSlot::utility, u8"UTILIDAD" },
    { LabelSlot::reverse, u8"REVERSE" },
    { LabelSlot::bypass, u8"BYPASS" },
    { LabelSlot::advanced, u8"AVANZADO" },
    { LabelSlot::oversamplingTitle, u8"SOBREMUESTREO" },
    { LabelSlot::ambienceTitle, u8"AMBIENTE" },
    { LabelSlot::focus, u8"ENFOQUE" },
    { LabelSlot::ambienceOff, u8"AMBIENTE OFF" },
    { LabelSlot::ambienceSmall, u8"AMBIENTE S" },
    { LabelSlot::ambienceMedium, u8"AMBIENTE M" },
    { LabelSlot::oversampleOff, u8"SOBREMUESTREO 0X" },
    { LabelSlot::oversample2x, u8"SOBREMUESTREO 2X" },
    { LabelSlot::oversample4x, u8"SOBREMUESTREO 4X" },
    { LabelSlot::peakHoldTitle, u8"Nivel de Pico en Retención(3000ms)" },
    { LabelSlot::signalTimeTitle, u8"Duración sobre Umbral" },
    { LabelSlot::detectorTitle, u8"Unidad de Detección y Procesamiento" },
    { LabelSlot::releaseName, u8"LIBERACIÓN" },
    { LabelSlot::ambienceName, u8"AMBIENTE" },
    { LabelSlot::linear, u8"LINEAL" },
    { LabelSlot::saturation, u8"SATURACIÓN" },
    { LabelSlot::overdrive, u8"SOBRECARGA" },
    { LabelSlot::load, u8"Cargar" },
    { LabelSlot::save, u8"Guardar" },
    { LabelSlot::update, u8"Actualizar" },
    { LabelSlot::deletePreset, u8"Eliminar" },
    { LabelSlot::undo, u8"DESHACER" },
    { LabelSlot::defaultPreset, u8"PREDETERMINADO" },
    { LabelSlot::slotA, u8"A" },
    { LabelSlot::slotB, u8"B" },
    { LabelSlot::selectPreset, u8"Seleccionar Preset..." },
    { LabelSlot::native, u8"Nativo" },
    { LabelSlot::manual, u8"Manual" },
    { LabelSlot::videoChannel, u8"YouTube" },
    { LabelSlot::forum, u8"Foro" },
    { LabelSlot::advancedOnly, u8"Solo Avanzado" },
};

constexpr SlotText<HintSlot> hints[] {
    { HintSlot::language, u8"LANGUAGE" },
};

} // namespace

constinit const Translation spanishTexts { labels, hints };

} // namespace fendracor
