/*
 * Supplies the Spanish interface text as three compile-time tables, each pairing a slot enumerator
 * with a UTF-8 string, and binds them into one constant object. The tables sit in an unnamed
 * namespace, so other source files can reach the text only through that object and not by table
 * name. Nothing here runs or changes at run time: the strings are literals, and the object is
 * initialized before any dynamic initialization. The tables share vocabulary, because the long
 * help texts refer to controls by the words used in the short labels and captions, so a changed
 * term usually has to be changed in several tables.
 */
#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

// Each row names its slot explicitly, so a string's meaning comes from the enumerator beside it
// and not from the text. Texts repeat across slots: "SALIDA" serves both outputGain and
// outputMeter, so a string cannot identify its slot. The array length is deduced from the rows.
// The u8 prefix fixes the encoding as UTF-8, where accented letters take two bytes: "HISTÉRESIS"
// has 10 characters but 11 bytes before the terminator, so byte counts must not be used as
// character counts. The ownership notice is a single string, since adjacent literals join with
// nothing between them; the space ending "están " keeps words apart.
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
    { LabelSlot::ownershipNotice, u8"Fendracor © 2026 QUENTARO LAB. Todos los derechos reservados.\n\n"
                                  u8"Su código, procesamiento de señal, interfaz, gráficos, presets y textos están "
                                  u8"protegidos por derechos de autor.\n\n"
                                  u8"Puedes usarlo según los términos de su licencia. Cualquier otra copia o "
                                  u8"distribución requiere el permiso de QUENTARO LAB." },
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

// Most rows start with the control's name and a colon, followed by a summary; longer ones add
// blocks split by a blank line, written as \n\n, and bullets that each begin with "- ". Commas
// separate rows, so a comma placed between two adjacent literals would break one text into extra
// initializers. The texts quote behaviour and limits, such as 0 dB to -75 dB for Rango and 0,1 to
// 50 ms for Ataque, and must change together with the processing they describe. Rodilla is
// described as subtracted from Umbral: -30 dB with a Rodilla of 6 dB gives a detection point of
// -36 dB. Decimals use the Spanish comma.
constexpr SlotText<HintSlot> hints[] {
    { HintSlot::inputGain,
      u8"Ganancia de Entrada: Ajusta el margen de la señal que entra al motor dinámico de Fendracor." },
    { HintSlot::threshold, u8"Umbral: Fija el punto de referencia para activar la puerta.\n\n"
                           u8"Qué hace:\n"
                           u8"- Decide cuándo se abre la puerta según el nivel de la señal\n"
                           u8"- Si la señal supera el Umbral: la puerta se abre\n"
                           u8"- Si la señal queda por debajo del Umbral: la puerta sigue cerrada\n"
                           u8"- Controla el punto de disparo de la puerta" },
    { HintSlot::range, u8"Rango: Controla cuánto se atenúa la señal con la puerta cerrada.\n\n"
                       u8"Qué hace:\n"
                       u8"- Fija la posición más baja del fader, de 0 dB a -75 dB\n"
                       u8"- En 0 dB la puerta no atenúa nada: bájalo para oír su efecto\n"
                       u8"- Cerca de -12 dB suaviza los sonidos que se cuelan y suena natural\n"
                       u8"- En -75 dB las pausas quedan casi en silencio" },
    { HintSlot::attack, u8"Ataque: Controla la rapidez con que se abre la puerta al dispararse.\n\n"
                        u8"Qué hace:\n"
                        u8"- Fija lo que tarda el fader en subir del Rango a 0 dB (de 0,1 a 50 ms)\n"
                        u8"- Los tiempos cortos conservan los transitorios de la batería\n"
                        u8"- Los largos hacen entrar el sonido poco a poco y evitan clics en el bajo\n"
                        u8"- El Acento realza la señal durante este tiempo" },
    { HintSlot::hold, u8"Mantener: Retrasa el inicio de la Liberación durante un tiempo fijo.\n\n"
                      u8"Qué hace:\n"
                      u8"- Mantiene la puerta abierta hasta 500 ms desde el final del Ataque\n"
                      u8"- Dura el tiempo fijado, sea cual sea el nivel\n"
                      u8"- Si después el nivel sigue sobre el Umbral, empieza un nuevo Ataque\n"
                      u8"- En 0 ms la puerta sigue abierta hasta que baja el nivel (ver Histéresis)" },
    { HintSlot::release, u8"Liberación: Controla la rapidez con que se cierra la puerta al terminar Mantener.\n\n"
                         u8"Qué hace:\n"
                         u8"- Fija lo que tarda el fader en bajar de 0 dB al Rango (de 1 a 1500 ms)\n"
                         u8"- Los tiempos cortos cortan en seco; los largos conservan la caída natural\n"
                         u8"- Un nivel sobre el Umbral la interrumpe e inicia un nuevo Ataque" },
    { HintSlot::knee, u8"Rodilla: Ajusta el momento de activación desplazando el punto de detección.\n\n"
                      u8"Qué hace:\n"
                      u8"- Adelanta el momento de la detección\n"
                      u8"- Usa como punto de detección el Umbral menos el valor de la Rodilla\n"
                      u8"- Tiene el mismo efecto que bajar el Umbral\n"
                      u8"- Permite ajustar el tiempo de apertura previo a la fase Mantener\n"
                      u8"- Controla cuánto tiempo pasa la señal sobre el Umbral" },
    { HintSlot::aGain, u8"A-Ganancia: Controla la ganancia de las señales que superan el Umbral.\n\n"
                       u8"Función Principal: Ajusta el nivel de las señales que superan el Umbral\n"
                       u8"- La ganancia solo actúa con la puerta totalmente abierta\n\n"
                       u8"Modos Disponibles:\n"
                       u8"- Lineal: Ajuste de ganancia limpio y transparente\n"
                       u8"- Saturación: Armónicos sutiles y carácter cálido, para voces y guitarras\n"
                       u8"- Sobrecarga: Armónicos marcados y carácter agresivo, para batería y bajo" },
    { HintSlot::saturation, u8"Saturación: Añade color armónico a la señal." },
    { HintSlot::overdrive, u8"Sobrecarga: Realza con fuerza los armónicos para un timbre agresivo." },
    { HintSlot::ambience, u8"Ambiente: Añade una reverberación corta y natural a la cola de la puerta.\n\n"
                          u8"Qué hace:\n"
                          u8"- Actúa después de la puerta, así que su cola sigue sonando tras el cierre\n"
                          u8"- La lista lo apaga o elige una sala pequeña (S) o mediana (M)\n"
                          u8"- El mando fija el nivel de la reverberación" },
    { HintSlot::oversampling,
      u8"Sobremuestreo: Mejora la resolución del procesamiento interno.\n\n"
      u8"- Modos 2× y 4× disponibles\n"
      u8"- En esta versión la puerta trabaja siempre a la frecuencia de muestreo del host\n"
      u8"- La elección no cambia ni el sonido ni la latencia\n\n"
      u8"Insight de Diseño: Para más resolución, sube la frecuencia de muestreo del proyecto." },
    { HintSlot::faderTrace, u8"Trazo del Fader: Muestra en tiempo real la envolvente del fader interno.\n\n"
                            u8"- La línea sobre la forma de onda es la posición del fader\n"
                            u8"- Está arriba con la puerta abierta y abajo con la puerta cerrada\n"
                            u8"- Sus pendientes son el Ataque y la Liberación\n\n"
                            u8"Insight de Diseño: Compara el trazo con la onda para ver qué recorta la puerta." },
    { HintSlot::accent, u8"Acento: Realce temporal de ganancia durante el Ataque.\n\n"
                        u8"- Añade hasta 12 dB mientras dura el Ataque\n"
                        u8"- Un Ataque más largo prolonga el realce\n"
                        u8"- Los picos se recortan en 0 dBFS: deja algo de margen\n\n"
                        u8"Insight de Diseño: Unos pocos dB devuelven a la batería la pegada que le quita la puerta." },
    { HintSlot::hysteresis, u8"Histéresis: Crea umbrales distintos para la subida y la bajada del fader.\n\n"
                            u8"- Sitúa el nivel de cierre hasta 20 dB por debajo del de apertura\n"
                            u8"- Evita que la puerta se abra y se cierre sin parar cerca del Umbral\n"
                            u8"- Solo actúa con Mantener en 0 ms\n\n"
                            u8"Insight de Diseño: Con Mantener en 0 ms, el cierre lo decide el nivel y no el tiempo." },
    { HintSlot::sCurve, u8"S-Curva: Ajusta la forma de las curvas de Ataque y Liberación.\n\n"
                        u8"- En 0 el fader se mueve a un ritmo constante en dB\n"
                        u8"- Los valores positivos suavizan el inicio y el final de cada movimiento\n"
                        u8"- Los negativos los aceleran y frenan el tramo central\n\n"
                        u8"Insight de Diseño: La curva cambia el carácter del movimiento, no su duración." },
    { HintSlot::outputGain,
      u8"Ganancia de Salida: Ajusta el nivel final tras el fader interno.\n\n"
      u8"- Sube o baja la salida hasta 24 dB\n"
      u8"- No influye en cuándo se abre la puerta\n"
      u8"- Los picos se recortan en 0 dBFS: vigila el medidor de salida\n\n"
      u8"Insight de Diseño: Compensa aquí los cambios de nivel de la Entrada o de la A-Ganancia." },
    { HintSlot::detectionMode,
      u8"Modo de Detección: Elige el método de análisis que decide el movimiento del fader.\n\n"
      u8"Modos Disponibles:\n"
      u8"- 1 Sample: Detección instantánea, la más rápida, conserva todos los transitorios\n"
      u8"- 40 Sample: Detección rápida y algo suavizada, buena para casi cualquier fuente\n"
      u8"- RMS (5ms): Detección suave y natural, ideal para voces e instrumentos\n"
      u8"- RMS (10ms): Detección muy suave y musical, ideal para sonidos sostenidos\n"
      u8"- RMS (30ms): La detección más suave y lenta, ideal para sonidos ambientales\n\n"
      u8"- Modos de pico, RMS y 40 Sample\n"
      u8"- Elige según las características de la señal\n"
      u8"- Afecta al fader, no a la forma de onda mostrada\n\n"
      u8"Insight de Diseño: Cada modo adapta la respuesta del fader a un tipo de señal." },
    { HintSlot::sidechainSource, u8"Fuente de Sidechain: Elige la señal que controla el fader interno.\n\n"
                                 u8"- Auto: La entrada principal abre la puerta\n"
                                 u8"- Ext/Bus: La entrada de sidechain abre la puerta\n"
                                 u8"- Con Ext/Bus y sin señal de sidechain, la puerta nunca se dispara\n\n"
                                 u8"Insight de Diseño: Con una señal externa, una pista marca el ritmo de otra." },
    { HintSlot::sidechainGain, u8"Ganancia de Sidechain: Controla el nivel de la señal de sidechain.\n\n"
                               u8"- Sube o baja la señal de control antes de compararla con el Umbral\n"
                               u8"- Se aplica tanto a Auto como a Ext/Bus\n"
                               u8"- No cambia el nivel del propio audio\n\n"
                               u8"Insight de Diseño: Sube aquí una señal de control débil sin tocar el Umbral." },
    { HintSlot::sidechainFilter,
      u8"Filtro de Sidechain: Centra el fader en frecuencias concretas.\n\n"
      u8"- El HPF hace al detector menos sensible al contenido lento y grave\n"
      u8"- El LPF lo hace menos sensible al contenido rápido y agudo\n"
      u8"- Solo se filtra la señal de control, nunca el propio audio\n\n"
      u8"Insight de Diseño: Revisa el Umbral tras filtrar, porque el nivel de control cambia." },
    { HintSlot::bypass, u8"BYPASS: Omite el procesamiento de audio y mantiene la información visual.\n\n"
                        u8"- Quita de la ruta la puerta, la A-Ganancia, el Acento y el Ambiente\n"
                        u8"- Las ganancias de Entrada y de Salida se siguen aplicando\n"
                        u8"- La detección, los medidores y el trazo del fader siguen activos\n\n"
                        u8"Insight de Diseño: Puedes ver lo que haría la puerta mientras oyes el sonido sin ella." },
    { HintSlot::freeze, u8"Modo Congelar: Detiene la forma de onda para analizar el fader en detalle.\n\n"
                        u8"- Deja quieto el trazo del fader\n"
                        u8"- El audio se sigue procesando igual\n"
                        u8"- Desactívalo para volver a seguir la señal\n\n"
                        u8"Insight de Diseño: Una imagen fija muestra detalles que pasan demasiado rápido." },
    { HintSlot::focus, u8"Modo Enfoque: Análisis detallado del comportamiento del fader interno.\n\n"
                       u8"- Congela el trazo del fader y pone cinco puntos en la envolvente\n"
                       u8"- Arrástralos para fijar Umbral, Rango, Ataque, Mantener, Liberación y S-Curva\n"
                       u8"- El audio sigue sonando, así que oyes cada cambio\n\n"
                       u8"Insight de Diseño: Moldea la envolvente directamente sobre el sonido que procesa." },
    { HintSlot::reverse, u8"Modo Inverso: Invierte el comportamiento del fader interno.\n\n"
                         u8"- El fader reposa en 0 dB mientras el nivel está bajo el Umbral\n"
                         u8"- Un nivel sobre el Umbral lo baja hasta el Rango en el tiempo de Ataque\n"
                         u8"- Después de Mantener, la Liberación lo vuelve a subir\n\n"
                         u8"Insight de Diseño: Con un sidechain externo, la puerta hace ducking." },
    { HintSlot::analyzer, u8"Analizador: Muestra la señal y el comportamiento del fader interno.\n\n"
                          u8"- El espectrograma muestra las frecuencias de la salida a lo largo del tiempo\n"
                          u8"- Las franjas oscuras marcan los momentos con la puerta cerrada\n"
                          u8"- Vuelve a hacer clic para cerrarlo\n\n"
                          u8"Insight de Diseño: Úsalo para ver qué queda en las pausas entre notas." },
    { HintSlot::sidechain, u8"SIDECHAIN: Control avanzado de la detección del fader interno.\n\n"
                           u8"- Elige la señal de control: la entrada principal o la de sidechain\n"
                           u8"- Moldéala con los filtros paso alto y paso bajo\n"
                           u8"- Ajusta su nivel con la ganancia de sidechain\n\n"
                           u8"Insight de Diseño: Cuanto más limpia la señal de control, menos disparos falsos." },
    { HintSlot::utility, u8"Utilidad: Abre las herramientas y los ajustes avanzados.\n\n"
                         u8"- Elige un tema de color\n"
                         u8"- Ajusta la densidad y el tamaño del buffer de la forma de onda\n"
                         u8"- Ajusta la opacidad del trazo del fader\n"
                         u8"- Abre el manual, el canal de YouTube o el foro" },
    { HintSlot::language, u8"Idioma\n\n"
                          u8"Disponible en inglés, coreano, japonés, chino, español y francés" },
    { HintSlot::presetManager, u8"Gestor de Presets: Organiza los ajustes del fader interno.\n\n"
                               u8"- Parte de un preset de fábrica\n"
                               u8"- Guarda tus ajustes como presets de usuario\n"
                               u8"- Recorre los presets con los botones de flecha\n"
                               u8"- Compara dos ajustes con A y B" },
    { HintSlot::hint, u8"Pista: Muestra la ayuda de cada control.\n\n"
                      u8"- Señala un control para ver su ayuda\n"
                      u8"- Aparta el puntero para ocultarla\n"
                      u8"- La ayuda aparece en el idioma elegido\n"
                      u8"- Vuelve a pulsar el botón para desactivarla" },
    { HintSlot::info, u8"Información: Muestra los datos del plugin y de su desarrollador.\n\n"
                      u8"- La versión que estás usando\n"
                      u8"- El tipo de plugin\n"
                      u8"- Sus funciones principales\n"
                      u8"- Sus visualizaciones" },
    { HintSlot::manual, u8"Manual: Abre el manual de usuario con instrucciones detalladas.\n\n"
                        u8"- Se abre en tu navegador\n"
                        u8"- Necesita conexión a internet\n"
                        u8"- El plugin sigue funcionando mientras lees\n"
                        u8"- Para una respuesta rápida, usa las pistas" },
    { HintSlot::advancedOnly, u8"Solo Avanzado: Muestra todas las funciones avanzadas.\n\n"
                              u8"- Habilita los controles que el modo Básico atenúa\n"
                              u8"- Se aplica a todas las instancias de Fendracor\n"
                              u8"- Se conserva para la próxima vez que abras el plugin\n"
                              u8"- Desactívalo para volver al modo Básico" },
    { HintSlot::timeSpanControl, u8"Intervalo de Tiempo: Ajusta la ventana de tiempo para un análisis detallado.\n\n"
                                 u8"- Ctrl + rueda del ratón para acercar o alejar\n"
                                 u8"- Doble clic para restablecerla\n"
                                 u8"- Afecta a la forma de onda y a la vista FFT\n"
                                 u8"- Ideal para analizar el fader en detalle" },
    { HintSlot::fftDisplay, u8"Vista FFT: Analiza el contenido en frecuencias y el efecto del fader.\n\n"
                            u8"- La frecuencia va de 20 Hz a la izquierda a 22 kHz a la derecha\n"
                            u8"- El sonido más reciente aparece abajo\n"
                            u8"- El brillo indica el nivel\n"
                            u8"- Abarca el mismo intervalo que la forma de onda" },
    { HintSlot::faderOpacity, u8"Opacidad del Fader: Controla la transparencia del trazo del fader." },
    { HintSlot::density, u8"Densidad: Controla la densidad de los elementos visuales en pantalla." },
    { HintSlot::buffer, u8"Buffer: Controla el tamaño del buffer de procesamiento." },
    { HintSlot::videoChannel, u8"YouTube: Abre el canal de YouTube de Fendracor." },
    { HintSlot::forum, u8"Foro: Abre el foro de la comunidad de Fendracor." },
    { HintSlot::detectionPeak, u8"Detección de Pico: Modo de detección de picos para analizar la señal." },
    { HintSlot::aGainKnob,
      u8"A-Ganancia: Ajusta la ganancia y elige el modo Saturación o Sobrecarga para moldear el timbre." },
    { HintSlot::presetHint, u8"Pista de Presets: Muestra la ayuda sobre los presets." },
    { HintSlot::peakHoldLevel, u8"Nivel de Pico en Retención: Muestra el nivel de pico retenido." },
    { HintSlot::durationOverThreshold, u8"Duración sobre Umbral: Muestra cuánto tiempo supera la señal el Umbral." },
    { HintSlot::slotA, u8"Ranura A: Cambia a la ranura A para comparar presets. Haz clic para activarla." },
    { HintSlot::slotB, u8"Ranura B: Cambia a la ranura B para comparar presets. Haz clic para activarla." },
    { HintSlot::undo, u8"Deshacer: Anula el último ajuste de parámetros y restaura el estado anterior." },
    { HintSlot::save, u8"Guardar: Guarda los ajustes actuales en el preset seleccionado." },
    { HintSlot::deletePreset, u8"Eliminar: Elimina el preset seleccionado." },
    { HintSlot::defaultPreset, u8"Predeterminado: Carga el preset de fábrica predeterminado." },
    { HintSlot::previousPreset, u8"Anterior: Carga el preset anterior de la categoría actual." },
    { HintSlot::nextPreset, u8"Siguiente: Carga el preset siguiente de la categoría actual." },
    { HintSlot::detectionValue, u8"Valor de Detección: Muestra el nivel actual de la señal de detección." },
};

// CaptionSlot is a separate key type from LabelSlot, so enumerators with the same name, such as
// density, save or manual, are independent entries and editing one table leaves the others as they
// were. Wording shared with the labels therefore has to be kept equal by hand: "Cargar",
// "Guardar", "Actualizar" and "Eliminar" appear in both. Captions are in mixed case where many
// labels are in capitals, as with "Saturación" here and "SATURACIÓN" there. The aGainLinear row
// carries the control's own name, "A-Ganancia", while the other two aGain rows carry the name of
// their mode. "Auto" and "Ext/Bus" are also quoted in the sidechain hints, which must follow if
// they change.
constexpr SlotText<CaptionSlot> captions[] {
    { CaptionSlot::sourceHeading, u8"Fuente de Sidechain" },
    { CaptionSlot::filterHeading, u8"Filtro" },
    { CaptionSlot::soloHeading, u8"Solo" },
    { CaptionSlot::gainCaption, u8"Ganancia" },
    { CaptionSlot::self, u8"Auto" },
    { CaptionSlot::extBus, u8"Ext/Bus" },
    { CaptionSlot::filterBypass, u8"Bypass" },
    { CaptionSlot::theme, u8"Tema" },
    { CaptionSlot::density, u8"Densidad" },
    { CaptionSlot::buffer, u8"Buffer" },
    { CaptionSlot::faderOpacity, u8"Opacidad del Fader" },
    { CaptionSlot::manual, u8"Manual" },
    { CaptionSlot::forum, u8"Foro" },
    { CaptionSlot::advancedOnly, u8"Solo Avanzado" },
    { CaptionSlot::presets, u8"Presets" },
    { CaptionSlot::load, u8"Cargar" },
    { CaptionSlot::save, u8"Guardar" },
    { CaptionSlot::update, u8"Actualizar" },
    { CaptionSlot::deletePreset, u8"Eliminar" },
    { CaptionSlot::aGainLinear, u8"A-Ganancia" },
    { CaptionSlot::aGainSaturation, u8"Saturación" },
    { CaptionSlot::aGainOverdrive, u8"Sobrecarga" },
};

} // namespace

// The initializers are positional, so labels, hints and captions must stay in the order
// Translation expects. constinit makes the build fail if this object cannot be initialized at
// compile time, which means code running in another file's static initializers can already read
// it. constinit alone does not make an object immutable, hence the separate const. A const object
// at namespace scope has internal linkage unless an earlier declaration marks it extern, so use
// from other files depends on such a declaration being visible here. The three arrays have static
// storage duration, so they outlive any use of this object during the program.
constinit const Translation spanishTexts { labels, hints, captions };

} // namespace fendracor
