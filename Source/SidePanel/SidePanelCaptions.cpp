/*
 * Builds a full set of captions for each of six languages and hands out the one that an index
 * picks. A translated set starts as the English one and has only its translated texts replaced, so
 * a caption with no translation still reads in English. The sets are built together at the first
 * request and do not change afterwards, so callers share them by reference.
 */
#include "SidePanel/SidePanelCaptions.h"

namespace fendracor
{
namespace
{

SidePanelCaptions english()
{
    // Designated initialisers must keep the order in which SidePanelCaptions declares its members.
    // One left out here would be empty in English, and in the other languages too unless translate
    // sets it.
    return { .sourceHeading = "SIDECHAIN SOURCE",
             .filterHeading = "SIDECHAIN FILTER SETTING",
             .soloHeading = "FILTER SOLO",
             .frequencyHeading = "SIDECHAIN FREQ.",
             .gainHeading = "SIDECHAIN",
             .hpfCaption = "HPF",
             .lpfCaption = "LPF",
             .gainCaption = "GAIN",
             .self = "SELF",
             .extBus = "EXT/BUS",
             .filterBypass = "BYPASS",
             .hpf = "HPF",
             .lpf = "LPF",
             .bothFilters = "HPF+LPF",
             .hpfSolo = "HPF",
             .lpfSolo = "LPF",
             .theme = "THEME",
             .density = "DENSITY",
             .buffer = "BUFFER",
             .faderOpacity = "FADER OPACITY",
             .manual = "MANUAL",
             .videoChannel = "YOUTUBE",
             .forum = "FORUM",
             .advancedOnly = "ADVANCED ONLY",
             .presets = "PRESETS",
             .load = "LOAD",
             .save = "SAVE",
             .update = "UPDATE",
             .deletePreset = "DELETE" };
}

/** The other languages translate what they have words for, and keep the English of the rest. */
struct Translated
{
    // The lists in allCaptions fill these by position, and all have one type, so two swapped texts
    // would compile and show on the wrong controls. A new member needs a text at the same place in
    // all five lists, and an assignment in translate.
    const char8_t *sourceHeading, *filterHeading, *soloHeading, *gainCaption;
    const char8_t *self, *extBus, *filterBypass;
    const char8_t *theme, *density, *buffer, *faderOpacity, *manual, *forum, *advancedOnly;
    const char8_t *presets, *load, *save, *update, *deletePreset;
};

SidePanelCaptions translate (const Translated& texts)
{
    const auto text = [] (const char8_t* utf8) { return juce::String::fromUTF8 ((const char*) utf8); };

    // Ten captions have no counterpart in Translated and stay as set here: frequencyHeading,
    // gainHeading, hpfCaption, lpfCaption, hpf, lpf, bothFilters, hpfSolo, lpfSolo and
    // videoChannel.
    auto captions = english();
    captions.sourceHeading = text (texts.sourceHeading);
    captions.filterHeading = text (texts.filterHeading);
    captions.soloHeading = text (texts.soloHeading);
    captions.gainCaption = text (texts.gainCaption);
    captions.self = text (texts.self);
    captions.extBus = text (texts.extBus);
    captions.filterBypass = text (texts.filterBypass);
    captions.theme = text (texts.theme);
    captions.density = text (texts.density);
    captions.buffer = text (texts.buffer);
    captions.faderOpacity = text (texts.faderOpacity);
    captions.manual = text (texts.manual);
    captions.forum = text (texts.forum);
    captions.advancedOnly = text (texts.advancedOnly);
    captions.presets = text (texts.presets);
    captions.load = text (texts.load);
    captions.save = text (texts.save);
    captions.update = text (texts.update);
    captions.deletePreset = text (texts.deletePreset);
    return captions;
}

const PerLanguage<SidePanelCaptions>& allCaptions()
{
    // A local static is built once, even if several threads ask first at the same moment, and is
    // only read after that. The order is English, Korean, Japanese, Chinese, Spanish, French, and
    // must agree with the numbering of LanguageIndex.
    static const PerLanguage<SidePanelCaptions> captions { {
        english(),
        translate ({ u8"사이드체인 소스", u8"필터", u8"솔로", u8"게인", u8"셀프", u8"외부/버스", u8"바이패스", u8"테마",
                     u8"밀도", u8"버퍼", u8"페이더 투명도", u8"매뉴얼", u8"포럼", u8"고급 전용", u8"프리셋", u8"로드",
                     u8"저장", u8"업데이트", u8"삭제" }),
        translate ({ u8"サイドチェーンソース", u8"フィルター", u8"ソロ", u8"ゲイン", u8"セルフ", u8"外部/バス",
                     u8"バイパス", u8"テーマ", u8"密度", u8"バッファ", u8"フェーダー不透明度", u8"マニュアル",
                     u8"フォーラム", u8"アドバンスド専用", u8"プリセット", u8"ロード", u8"保存", u8"更新", u8"削除" }),
        translate ({ u8"侧链源", u8"滤波器", u8"独奏", u8"增益", u8"自", u8"外部/总线", u8"旁路", u8"主题", u8"密度",
                     u8"缓冲区", u8"推子不透明度", u8"手册", u8"论坛", u8"高级专用", u8"预设", u8"加载", u8"保存",
                     u8"更新", u8"删除" }),
        translate ({ u8"Fuente de Sidechain", u8"Filtro", u8"Solo", u8"Ganancia", u8"Auto", u8"Ext/Bus", u8"Bypass",
                     u8"Tema", u8"Densidad", u8"Buffer", u8"Opacidad del Fader", u8"Manual", u8"Foro",
                     u8"Solo Avanzado", u8"Presets", u8"Cargar", u8"Guardar", u8"Actualizar", u8"Eliminar" }),
        translate ({ u8"Source Sidechain", u8"Filtre", u8"Solo", u8"Gain", u8"Auto", u8"Ext/Bus", u8"Bypass", u8"Thème",
                     u8"Densité", u8"Buffer", u8"Opacité du Fader", u8"Manuel", u8"Forum", u8"Avancé Uniquement",
                     u8"Pré-réglages", u8"Charger", u8"Sauvegarder", u8"Mettre à jour", u8"Supprimer" }),
    } };

    return captions;
}

} // namespace

const SidePanelCaptions& getSidePanelCaptions (LanguageIndex language)
{
    return allCaptions()[language];
}

} // namespace fendracor
