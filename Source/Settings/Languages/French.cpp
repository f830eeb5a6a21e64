/*
 * Supplies the French wording of the plugin's interface as compile-time data: short labels for
 * controls, longer help texts, and captions for the sidechain, utility and preset areas. Each
 * table pairs a slot value with a UTF-8 string, so a text is tied to the slot written beside it.
 * The three tables are private to this translation unit, and a single Translation object at the
 * end is built from them and is the one name defined outside the unnamed namespace. No code runs
 * here beyond that constant initialization. The wording is linked across tables, since help texts
 * refer to controls by their visible names.
 */
#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

// Slots with the same French word still have their own entries: SORTIE serves both outputGain and
// outputMeter, so rewording one leaves the other as it was. Array size follows from the entries,
// and the array itself accepts a missing or repeated slot without an error. Accented letters take
// more than one byte: HYSTÉRÉSIS is 10 characters but 12 bytes, so byte length must not be used as
// character count, and the compiler must read the source as UTF-8. The pieces of ownershipNotice
// are joined with nothing between them, so the space ending "presets et " keeps two words apart,
// while \n\n leaves a blank line between paragraphs.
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
    { LabelSlot::ownershipNotice, u8"Fendracor © 2026 QUENTARO LAB. Tous droits réservés.\n\n"
                                  u8"Son code, son traitement du signal, son interface, ses graphismes, ses presets et "
                                  u8"ses textes sont protégés par le droit d'auteur.\n\n"
                                  u8"Vous pouvez l'utiliser selon les termes de sa licence. Toute autre copie ou "
                                  u8"distribution exige l'autorisation de QUENTARO LAB." },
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

// Most long entries share a layout: name, colon and summary, then \n\n, then lines starting with
// "- " that end in \n except before a blank line or the end. Dropping a \n runs two bullets
// together, because adjacent literals join directly. Limits such as -75 dB, 500 ms and 20 dB are
// plain text, so a changed parameter range needs an edit here too. As worded, a Seuil of -30 dB
// with a Knee of 6 dB detects at -36 dB, and full Hystérésis closes 20 dB below the opening level,
// only with Maintenir at 0 ms. The language entry lists six languages by hand.
constexpr SlotText<HintSlot> hints[] {
    { HintSlot::inputGain,
      u8"Gain d'Entrée: Règle la marge du signal qui entre dans le moteur dynamique de Fendracor." },
    { HintSlot::threshold, u8"Seuil: Définit le point de référence qui déclenche le gate.\n\n"
                           u8"Ce qu'il fait:\n"
                           u8"- Détermine quand le gate s'ouvre selon le niveau du signal\n"
                           u8"- Signal au-dessus du Seuil: le gate s'ouvre\n"
                           u8"- Signal sous le Seuil: le gate reste fermé\n"
                           u8"- Règle le point de déclenchement du gate" },
    { HintSlot::range, u8"Plage: Règle l'atténuation du signal quand le gate est fermé.\n\n"
                       u8"Ce qu'il fait:\n"
                       u8"- Fixe la position la plus basse du fader, de 0 dB à -75 dB\n"
                       u8"- À 0 dB, le gate n'atténue rien: baissez la Plage pour l'entendre agir\n"
                       u8"- Vers -12 dB, la repisse diminue et le son reste naturel\n"
                       u8"- À -75 dB, les pauses sont presque silencieuses" },
    { HintSlot::attack, u8"Attaque: Règle la vitesse d'ouverture du gate à son déclenchement.\n\n"
                        u8"Ce qu'il fait:\n"
                        u8"- Fixe le temps de montée du fader, de la Plage à 0 dB (0,1 à 50 ms)\n"
                        u8"- Un temps court préserve les transitoires de la batterie\n"
                        u8"- Un temps long fait entrer le son en fondu et évite les clics sur la basse\n"
                        u8"- L'Accent renforce le signal pendant ce temps" },
    { HintSlot::hold, u8"Maintenir: Retarde le début du Relâchement d'une durée fixe.\n\n"
                      u8"Ce qu'il fait:\n"
                      u8"- Garde le gate ouvert jusqu'à 500 ms après la fin de l'Attaque\n"
                      u8"- Dure le temps réglé, quel que soit le niveau\n"
                      u8"- Si le niveau dépasse encore le Seuil ensuite, une nouvelle Attaque commence\n"
                      u8"- À 0 ms, le gate reste ouvert jusqu'à ce que le niveau baisse (voir Hystérésis)" },
    { HintSlot::release, u8"Relâchement: Règle la vitesse de fermeture du gate après le maintien.\n\n"
                         u8"Ce qu'il fait:\n"
                         u8"- Fixe le temps de descente du fader, de 0 dB à la Plage (1 à 1500 ms)\n"
                         u8"- Un temps court coupe net, un temps long garde le déclin naturel\n"
                         u8"- Un niveau au-dessus du Seuil l'interrompt et relance l'Attaque" },
    { HintSlot::knee, u8"KNEE: Ajuste le moment du déclenchement en décalant le point de détection.\n\n"
                      u8"Ce qu'il fait:\n"
                      u8"- Avance le moment de la détection\n"
                      u8"- Prend le Seuil moins la valeur du Knee comme point de détection\n"
                      u8"- A le même effet qu'un Seuil plus bas\n"
                      u8"- Permet d'ajuster la durée d'ouverture avant la phase de maintien\n"
                      u8"- Règle le temps que le signal passe au-dessus du Seuil" },
    { HintSlot::aGain, u8"A-GAIN: Règle le gain des signaux qui dépassent le Seuil.\n\n"
                       u8"Fonction Principale: Ajuste le niveau des signaux qui dépassent le Seuil\n"
                       u8"- Le gain n'agit que lorsque le gate est grand ouvert\n\n"
                       u8"Modes Disponibles:\n"
                       u8"- Linéaire: Réglage de gain propre et transparent\n"
                       u8"- Saturation: Harmoniques discrètes et son chaud, pour les voix et les guitares\n"
                       u8"- Surcharge: Harmoniques marquées et son agressif, pour la batterie et la basse" },
    { HintSlot::saturation, u8"Saturation: Ajoute une couleur harmonique au signal." },
    { HintSlot::overdrive, u8"Surcharge: Accentue fortement les harmoniques pour un timbre agressif." },
    { HintSlot::ambience, u8"Ambiance: Ajoute une réverbération courte et naturelle à la fermeture du gate.\n\n"
                          u8"Ce qu'il fait:\n"
                          u8"- Agit après le gate, si bien que sa queue résonne encore une fois le gate fermé\n"
                          u8"- La liste la coupe ou choisit une pièce petite (S) ou moyenne (M)\n"
                          u8"- Le bouton règle le niveau de la réverbération" },
    { HintSlot::oversampling, u8"Suréchantillonnage: Améliore la résolution du traitement interne.\n\n"
                              u8"- Modes 2× et 4× disponibles\n"
                              u8"- Dans cette version, le gate travaille toujours à la fréquence de l'hôte\n"
                              u8"- Ce choix ne change ni le son ni la latence\n\n"
                              u8"Insight de Conception: Pour plus de résolution, augmentez la fréquence du projet." },
    { HintSlot::faderTrace, u8"Tracé du Fader: Affiche en temps réel l'enveloppe du fader interne.\n\n"
                            u8"- La ligne sur la forme d'onde est la position du fader\n"
                            u8"- Elle est haute quand le gate est ouvert, basse quand il est fermé\n"
                            u8"- Ses pentes sont l'Attaque et le Relâchement\n\n"
                            u8"Insight de Conception: Comparez le tracé à l'onde pour voir ce que le gate coupe." },
    { HintSlot::accent, u8"Accent: Hausse temporaire du gain pendant l'Attaque.\n\n"
                        u8"- Ajoute jusqu'à 12 dB tant que dure l'Attaque\n"
                        u8"- Une Attaque plus longue prolonge la hausse\n"
                        u8"- Les crêtes sont écrêtées à 0 dBFS: gardez de la marge\n\n"
                        u8"Insight de Conception: Quelques dB rendent à la batterie l'impact que le gate lui ôte." },
    { HintSlot::hysteresis, u8"Hystérésis: Crée des seuils distincts pour la montée et la descente du fader.\n\n"
                            u8"- Place le niveau de fermeture jusqu'à 20 dB sous le niveau d'ouverture\n"
                            u8"- Empêche le gate de battre autour du Seuil\n"
                            u8"- N'agit que si Maintenir est à 0 ms\n\n"
                            u8"Insight de Conception: Avec Maintenir à 0 ms, c'est le niveau qui ferme le gate." },
    { HintSlot::sCurve, u8"S-Courbe: Ajuste la forme des courbes d'Attaque et de Relâchement.\n\n"
                        u8"- À 0, le fader se déplace à vitesse constante en dB\n"
                        u8"- Les valeurs positives adoucissent le début et la fin de chaque mouvement\n"
                        u8"- Les valeurs négatives les accélèrent et ralentissent le milieu\n\n"
                        u8"Insight de Conception: La courbe change le caractère du mouvement, pas sa durée." },
    { HintSlot::outputGain, u8"Gain de Sortie: Ajuste le niveau final après le fader interne.\n\n"
                            u8"- Monte ou baisse la sortie de 24 dB au plus\n"
                            u8"- N'influe pas sur le moment où le gate s'ouvre\n"
                            u8"- Les crêtes sont écrêtées à 0 dBFS: surveillez le niveau de sortie\n\n"
                            u8"Insight de Conception: Compensez ici les écarts dus au gain d'Entrée ou à l'A-Gain." },
    { HintSlot::detectionMode, u8"Mode de Détection: Choisit la méthode d'analyse qui commande le fader.\n\n"
                               u8"Modes Disponibles:\n"
                               u8"- 1 Sample: Détection instantanée, la plus rapide, préserve tous les transitoires\n"
                               u8"- 40 Sample: Détection rapide et un peu lissée, pour la plupart des sources\n"
                               u8"- RMS (5ms): Détection douce et naturelle, idéale pour les voix et les instruments\n"
                               u8"- RMS (10ms): Détection très douce et musicale, idéale pour les sons tenus\n"
                               u8"- RMS (30ms): Détection la plus douce et la plus lente, idéale pour les ambiances\n\n"
                               u8"- Modes crête, RMS et 40 Sample\n"
                               u8"- Choisissez selon la nature du signal\n"
                               u8"- Agit sur le fader, pas sur la forme d'onde affichée\n\n"
                               u8"Insight de Conception: Chaque mode adapte la réponse du fader à un type de signal." },
    { HintSlot::sidechainSource,
      u8"Source Sidechain: Choisit le signal qui commande le fader interne.\n\n"
      u8"- Auto: L'entrée principale ouvre le gate\n"
      u8"- Ext/Bus: L'entrée sidechain ouvre le gate\n"
      u8"- En Ext/Bus sans signal sidechain, le gate ne se déclenche jamais\n\n"
      u8"Insight de Conception: Avec un signal externe, une piste impose son rythme à une autre." },
    { HintSlot::sidechainGain,
      u8"Gain Sidechain: Règle le niveau du signal sidechain.\n\n"
      u8"- Monte ou baisse le signal de commande avant sa comparaison au Seuil\n"
      u8"- S'applique en Auto comme en Ext/Bus\n"
      u8"- Ne change pas le niveau de l'audio lui-même\n\n"
      u8"Insight de Conception: Remontez ici un signal de commande faible sans toucher au Seuil." },
    { HintSlot::sidechainFilter,
      u8"Filtre Sidechain: Concentre le fader sur certaines fréquences.\n\n"
      u8"- Le HPF rend le détecteur moins sensible au contenu lent et grave\n"
      u8"- Le LPF le rend moins sensible au contenu rapide et aigu\n"
      u8"- Seul le signal de commande est filtré, jamais l'audio lui-même\n\n"
      u8"Insight de Conception: Vérifiez le Seuil ensuite, car le niveau de commande change." },
    { HintSlot::bypass, u8"BYPASS: Contourne le traitement audio en gardant le retour visuel.\n\n"
                        u8"- Retire du trajet le gate, l'A-Gain, l'Accent et l'Ambiance\n"
                        u8"- Les gains d'Entrée et de Sortie s'appliquent toujours\n"
                        u8"- La détection, les indicateurs et le tracé du fader restent actifs\n\n"
                        u8"Insight de Conception: Vous voyez ce que ferait le gate en écoutant le son sans lui." },
    { HintSlot::freeze, u8"Mode Geler: Arrête la forme d'onde pour analyser le fader en détail.\n\n"
                        u8"- Immobilise le tracé du fader\n"
                        u8"- L'audio est traité comme avant\n"
                        u8"- Désactivez-le pour suivre de nouveau le signal\n\n"
                        u8"Insight de Conception: Une image fixe montre les détails qui défilent trop vite." },
    { HintSlot::focus, u8"Mode Focus: Analyse détaillée du comportement du fader interne.\n\n"
                       u8"- Gèle le tracé du fader et place cinq poignées sur l'enveloppe\n"
                       u8"- Déplacez-les pour régler Seuil, Plage, Attaque, Maintenir, Relâchement et S-Courbe\n"
                       u8"- L'audio continue, vous entendez donc chaque changement\n\n"
                       u8"Insight de Conception: Dessinez l'enveloppe directement sur le son qu'elle traite." },
    { HintSlot::reverse, u8"Mode Inverse: Inverse le comportement du fader interne.\n\n"
                         u8"- Le fader reste à 0 dB tant que le niveau est sous le Seuil\n"
                         u8"- Au-dessus du Seuil, il descend jusqu'à la Plage pendant l'Attaque\n"
                         u8"- Après le maintien, le Relâchement le fait remonter\n\n"
                         u8"Insight de Conception: Avec un sidechain externe, le gate fait du ducking." },
    { HintSlot::analyzer, u8"Analyseur: Affiche le signal et le comportement du fader interne.\n\n"
                          u8"- Le spectrogramme montre les fréquences de la sortie au fil du temps\n"
                          u8"- Les bandes sombres marquent les moments où le gate était fermé\n"
                          u8"- Cliquez de nouveau pour le fermer\n\n"
                          u8"Insight de Conception: Servez-vous-en pour voir ce qui reste entre les notes." },
    { HintSlot::sidechain, u8"SIDECHAIN: Contrôle avancé de la détection du fader interne.\n\n"
                           u8"- Choisissez le signal de commande: entrée principale ou entrée sidechain\n"
                           u8"- Façonnez-le avec les filtres passe-haut et passe-bas\n"
                           u8"- Réglez son niveau avec le gain sidechain\n\n"
                           u8"Insight de Conception: Un signal de commande propre évite les faux déclenchements." },
    { HintSlot::utility, u8"Utilitaire: Ouvre les outils et les réglages avancés.\n\n"
                         u8"- Choisissez un thème de couleurs\n"
                         u8"- Réglez la densité et la taille du buffer de la forme d'onde\n"
                         u8"- Réglez l'opacité du tracé du fader\n"
                         u8"- Ouvrez le manuel, la chaîne YouTube ou le forum" },
    { HintSlot::language, u8"Langue\n\n"
                          u8"Disponible en anglais, coréen, japonais, chinois, espagnol et français" },
    { HintSlot::presetManager, u8"Gestionnaire de Presets: Organise les réglages du fader interne.\n\n"
                               u8"- Partez d'un preset d'usine\n"
                               u8"- Sauvegardez vos réglages comme presets utilisateur\n"
                               u8"- Parcourez les presets avec les flèches\n"
                               u8"- Comparez deux réglages avec A et B" },
    { HintSlot::hint, u8"Indice: Affiche l'aide de chaque commande.\n\n"
                      u8"- Pointez une commande pour voir son aide\n"
                      u8"- Éloignez le pointeur pour la masquer\n"
                      u8"- L'aide suit la langue choisie\n"
                      u8"- Cliquez de nouveau sur le bouton pour la désactiver" },
    { HintSlot::info, u8"Infos: Affiche les informations sur le plugin et son développeur.\n\n"
                      u8"- La version que vous utilisez\n"
                      u8"- Le type de plugin\n"
                      u8"- Ses fonctions principales\n"
                      u8"- Ses affichages" },
    { HintSlot::manual, u8"Manuel: Ouvre le manuel d'utilisation et ses instructions détaillées.\n\n"
                        u8"- Il s'ouvre dans votre navigateur\n"
                        u8"- Il demande une connexion internet\n"
                        u8"- Le plugin continue de fonctionner pendant la lecture\n"
                        u8"- Pour une réponse rapide, utilisez les indices" },
    { HintSlot::advancedOnly, u8"Avancé Seulement: Affiche toutes les fonctions avancées.\n\n"
                              u8"- Active les commandes que le mode Basique grise\n"
                              u8"- S'applique à toutes les instances de Fendracor\n"
                              u8"- Est conservé pour la prochaine ouverture du plugin\n"
                              u8"- Désactivez-le pour revenir au mode Basique" },
    { HintSlot::timeSpanControl, u8"Durée Affichée: Ajuste la fenêtre de temps pour une analyse détaillée.\n\n"
                                 u8"- Ctrl + molette pour zoomer ou dézoomer\n"
                                 u8"- Double-clic pour la réinitialiser\n"
                                 u8"- Agit sur la forme d'onde et sur l'affichage FFT\n"
                                 u8"- Idéal pour analyser le fader en détail" },
    { HintSlot::fftDisplay, u8"Affichage FFT: Analyse le contenu fréquentiel et l'effet du fader.\n\n"
                            u8"- La fréquence va de 20 Hz à gauche à 22 kHz à droite\n"
                            u8"- Le son le plus récent est en bas\n"
                            u8"- La luminosité indique le niveau\n"
                            u8"- Il couvre la même durée que la forme d'onde" },
    { HintSlot::faderOpacity, u8"Opacité du Fader: Règle la transparence du tracé du fader." },
    { HintSlot::density, u8"Densité: Règle la densité des éléments visuels de l'affichage." },
    { HintSlot::buffer, u8"Buffer: Règle la taille du buffer de traitement." },
    { HintSlot::videoChannel, u8"YouTube: Ouvre la chaîne YouTube de Fendracor." },
    { HintSlot::forum, u8"Forum: Ouvre le forum de la communauté Fendracor." },
    { HintSlot::detectionPeak, u8"Détection de Pic: Mode de détection des pics pour l'analyse du signal." },
    { HintSlot::aGainKnob,
      u8"A-GAIN: Réglez le gain, puis choisissez le mode Saturation ou Surcharge pour façonner le timbre." },
    { HintSlot::presetHint, u8"Indice des Presets: Affiche l'aide sur les presets." },
    { HintSlot::peakHoldLevel, u8"Niveau de Pic en Maintien: Affiche le niveau de pic maintenu." },
    { HintSlot::durationOverThreshold,
      u8"Durée au-dessus du Seuil: Affiche le temps que le signal passe au-dessus du Seuil." },
    { HintSlot::slotA, u8"Emplacement A: Passe à l'emplacement A pour comparer des presets. Cliquez pour l'activer." },
    { HintSlot::slotB, u8"Emplacement B: Passe à l'emplacement B pour comparer des presets. Cliquez pour l'activer." },
    { HintSlot::undo, u8"Annuler: Annule le dernier réglage de paramètre et rétablit l'état précédent." },
    { HintSlot::save, u8"Sauvegarder: Enregistre les réglages actuels dans le preset sélectionné." },
    { HintSlot::deletePreset, u8"Supprimer: Supprime le preset sélectionné." },
    { HintSlot::defaultPreset, u8"Par Défaut: Charge le preset d'usine par défaut." },
    { HintSlot::previousPreset, u8"Précédent: Charge le preset précédent de la catégorie actuelle." },
    { HintSlot::nextPreset, u8"Suivant: Charge le preset suivant de la catégorie actuelle." },
    { HintSlot::detectionValue, u8"Valeur de Détection: Affiche le niveau actuel du signal de détection." },
};

// CaptionSlot is a separate key type from LabelSlot, so entries with matching names are
// independent: save reads Sauvegarder in both tables, and a new wording has to be entered twice.
// Auto and Ext/Bus are quoted letter for letter in the sidechain source and gain hints, so
// renaming either one here leaves those help texts pointing at a choice the user can't find. The
// linear mode of the A-Gain carries the control's own name as its caption, while the other two
// modes show Saturation and Surcharge.
constexpr SlotText<CaptionSlot> captions[] {
    { CaptionSlot::sourceHeading, u8"Source Sidechain" },
    { CaptionSlot::filterHeading, u8"Filtre" },
    { CaptionSlot::soloHeading, u8"Solo" },
    { CaptionSlot::gainCaption, u8"Gain" },
    { CaptionSlot::self, u8"Auto" },
    { CaptionSlot::extBus, u8"Ext/Bus" },
    { CaptionSlot::filterBypass, u8"Bypass" },
    { CaptionSlot::theme, u8"Thème" },
    { CaptionSlot::density, u8"Densité" },
    { CaptionSlot::buffer, u8"Buffer" },
    { CaptionSlot::faderOpacity, u8"Opacité du Fader" },
    { CaptionSlot::manual, u8"Manuel" },
    { CaptionSlot::forum, u8"Forum" },
    { CaptionSlot::advancedOnly, u8"Avancé Uniquement" },
    { CaptionSlot::presets, u8"Pré-réglages" },
    { CaptionSlot::load, u8"Charger" },
    { CaptionSlot::save, u8"Sauvegarder" },
    { CaptionSlot::update, u8"Mettre à jour" },
    { CaptionSlot::deletePreset, u8"Supprimer" },
    { CaptionSlot::aGainLinear, u8"A-Gain" },
    { CaptionSlot::aGainSaturation, u8"Saturation" },
    { CaptionSlot::aGainOverdrive, u8"Surcharge" },
};

} // namespace

// constinit makes the build fail if this object can't be initialized at compile time, so
// constructors of static objects elsewhere can read it without depending on initialization order.
// It doesn't imply const, which is why both words are present. A const object at namespace scope
// has internal linkage unless an earlier declaration says extern, so such a declaration must be
// visible here for other translation units to link to it. The tables have static storage duration
// and last as long as the program, and they must be defined above this line. The arguments go in
// the order labels, hints, captions, each with its own element type.
constinit const Translation frenchTexts { labels, hints, captions };

} // namespace fendracor
