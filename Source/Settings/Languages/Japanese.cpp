#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

constexpr SlotText<LabelSlot> labels[] {
    { LabelSlot::knee, u8"KNEE" },
    { LabelSlot::threshold, u8"スレッショルド" },
    { LabelSlot::range, u8"レンジ" },
    { LabelSlot::attack, u8"アタック" },
    { LabelSlot::accent, u8"アクセント" },
    { LabelSlot::hysteresis, u8"ヒステリシス" },
    { LabelSlot::hold, u8"ホールド" },
    { LabelSlot::release, u8"リリース" },
    { LabelSlot::sCurve, u8"S-カーブ" },
    { LabelSlot::aGain, u8"A-ゲイン" },
    { LabelSlot::ambience, u8"アンビエンス" },
    { LabelSlot::inputGain, u8"入力" },
    { LabelSlot::outputGain, u8"出力" },
    { LabelSlot::detect, u8"検出" },
    { LabelSlot::outputMeter, u8"出力" },
    { LabelSlot::detectionName, u8"ホールド" },
    { LabelSlot::mini, u8"ミニ" },
    { LabelSlot::reverseMode, u8"リバースモード" },
    { LabelSlot::credit, u8"クレジット" },
    { LabelSlot::hint, u8"ヒント" },
    { LabelSlot::freeze, u8"フリーズ" },
    { LabelSlot::basic, u8"基本" },
    { LabelSlot::analyzer, u8"アナライザー" },
    { LabelSlot::sidechain, u8"サイドチェーン" },
    { LabelSlot::utility, u8"ユーティリティ" },
    { LabelSlot::reverse, u8"リバース" },
    { LabelSlot::bypass, u8"バイパス" },
    { LabelSlot::advanced, u8"アドバンス" },
    { LabelSlot::oversamplingTitle, u8"オーバーサンプリング" },
    { LabelSlot::ambienceTitle, u8"アンビエンス" },
    { LabelSlot::focus, u8"フォーカス" },
    { LabelSlot::ambienceOff, u8"アンビエンス OFF" },
    { LabelSlot::ambienceSmall, u8"アンビエンス S" },
    { LabelSlot::ambienceMedium, u8"アンビエンス M" },
    { LabelSlot::oversampleOff, u8"オーバーサンプル 0X" },
    { LabelSlot::oversample2x, u8"オーバーサンプル 2X" },
    { LabelSlot::oversample4x, u8"オーバーサンプル 4X" },
    { LabelSlot::peakHoldTitle, u8"ホールド時ピークレベル(3000ms)" },
    { LabelSlot::signalTimeTitle, u8"スレッショルド超過時間" },
    { LabelSlot::detectorTitle, u8"検出および処理単位" },
    { LabelSlot::releaseName, u8"リリース" },
    { LabelSlot::ambienceName, u8"アンビエンス" },
    { LabelSlot::linear, u8"リニア" },
    { LabelSlot::saturation, u8"サチュレーション" },
    { LabelSlot::overdrive, u8"オーバードライブ" },
    { LabelSlot::load, u8"読み込み" },
    { LabelSlot::save, u8"保存" },
    { LabelSlot::update, u8"更新" },
    { LabelSlot::deletePreset, u8"削除" },
    { LabelSlot::undo, u8"元に戻す" },
    { LabelSlot::defaultPreset, u8"デフォルト" },
    { LabelSlot::slotA, u8"A" },
    { LabelSlot::slotB, u8"B" },
    { LabelSlot::selectPreset, u8"プリセット選択..." },
    { LabelSlot::native, u8"ネイティブ" },
    { LabelSlot::manual, u8"マニュアル" },
    { LabelSlot::videoChannel, u8"YouTube" },
    { LabelSlot::forum, u8"フォーラム" },
    { LabelSlot::advancedOnly, u8"上級者のみ" },
};

constexpr SlotText<HintSlot> hints[] {
    { HintSlot::language, u8"LANGUAGE" },
};

} // namespace

constinit const Translation japaneseTexts { labels, hints };

} // namespace fendracor
