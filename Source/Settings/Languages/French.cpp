#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

constexpr SlotText<LabelSlot> labels[] {
    { LabelSlot::knee, u8"KNEE" },
    { LabelSlot::threshold, u8"SEUIL" },
    { LabelSlot::range, u8"PLAGE" },
    { LabelSlot::attack, u8"ATTAQUE" },
    { LabelSlot::accent, u8"ACCENT" },
    { LabelSlot::hysteresis, u8"HYSTÉRÉSIS" },
    { LabelSlot::hold, u8"MAINTENIR" },
    { LabelSlot::release, u8"RELÂCHEMENT" },
    { LabelSlot::sCurve, u8"S-COURBE" },
    { LabelSlot::aGain, u8"A-GAIN" },
    { LabelSlot::ambience, u8"AMBIANCE" },
    { LabelSlot::inputGain, u8"ENTRÉE" },
    { LabelSlot::outputGain, u8"SORTIE" },
    { LabelSlot::detect, u8"DÉTECTION" },
    { LabelSlot::outputMeter, u8"SORTIE" },
    { LabelSlot::detectionName, u8"MAINTENIR" },
    { LabelSlot::mini, u8"MINI" },
    { LabelSlot::reverseMode, u8"MODE INVERSE" },
    { LabelSlot::credit, u8"CRÉDIT" },
    { LabelSlot::hint, u8"INDICE" },
    { LabelSlot::freeze, u8"GELER" },
    { LabelSlot::basic, u8"BASIQUE" },
    { LabelSlot::analyzer, u8"ANALYSEUR" },
    { LabelSlot::sidechain, u8"SIDECHAIN" },
    { LabelSlot::utility, u8"UTILITAIRE" },
    { LabelSlot::reverse, u8"REVERSE" },
    { LabelSlot::bypass, u8"BYPASS" },
    { LabelSlot::advanced, u8"AVANCÉ" },
    { LabelSlot::oversamplingTitle, u8"SURÉCHANTILLONNAGE" },
    { LabelSlot::ambienceTitle, u8"AMBIANCE" },
    { LabelSlot::focus, u8"FOCUS" },
    { LabelSlot::ambienceOff, u8"AMBIANCE OFF" },
    { LabelSlot::ambienceSmall, u8"AMBIANCE S" },
    { LabelSlot::ambienceMedium, u8"AMBIANCE M" },
    { LabelSlot::oversampleOff, u8"SURÉCHANTILLONNAGE 0X" },
    { LabelSlot::oversample2x, u8"SURÉCHANTILLONNAGE 2X" },
    { LabelSlot::oversample4x, u8"SURÉCHANTILLONNAGE 4X" },
    { LabelSlot::peakHoldTitle, u8"Niveau de Pic en Maintien(3000ms)" },
    { LabelSlot::signalTimeTitle, u8"Durée au-dessus du Seuil" },
    { LabelSlot::detectorTitle, u8"Unité de Détection et de Traitement" },
    { LabelSlot::releaseName, u8"RELÂCHEMENT" },
    { LabelSlot::ambienceName, u8"AMBIANCE" },
    { LabelSlot::linear, u8"LINÉAIRE" },
    { LabelSlot::saturation, u8"SATURATION" },
    { LabelSlot::overdrive, u8"SURCHARGE" },
    { LabelSlot::load, u8"Charger" },
    { LabelSlot::save, u8"Sauvegarder" },
    { LabelSlot::update, u8"Mettre à jour" },
    { LabelSlot::deletePreset, u8"Supprimer" },
    { LabelSlot::undo, u8"ANNULER" },
    { LabelSlot::defaultPreset, u8"PAR DÉFAUT" },
    { LabelSlot::slotA, u8"A" },
    { LabelSlot::slotB, u8"B" },
    { LabelSlot::selectPreset, u8"Sélectionner un Preset..." },
    { LabelSlot::native, u8"Natif" },
    { LabelSlot::manual, u8"Manuel" },
    { LabelSlot::videoChannel, u8"YouTube" },
    { LabelSlot::forum, u8"Forum" },
    { LabelSlot::advancedOnly, u8"Avancé Seulement" },
};

constexpr SlotText<HintSlot> hints[] {
    { HintSlot::language, u8"LANGUAGE" },
};

} // namespace

constinit const Translation frenchTexts { labels, hints };

} // namespace fendracor
