#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

constexpr SlotText<LabelSlot> labels[] {
    { LabelSlot::knee, u8"KNEE" },
    { LabelSlot::threshold, u8"阈值" },
    { LabelSlot::range, u8"范围" },
    { LabelSlot::attack, u8"攻击" },
    { LabelSlot::accent, u8"重音" },
    { LabelSlot::hysteresis, u8"滞后" },
    { LabelSlot::hold, u8"保持" },
    { LabelSlot::release, u8"释放" },
    { LabelSlot::sCurve, u8"S曲线" },
    { LabelSlot::aGain, u8"A增益" },
    { LabelSlot::ambience, u8"环境" },
    { LabelSlot::inputGain, u8"输入" },
    { LabelSlot::outputGain, u8"输出" },
    { LabelSlot::detect, u8"检测" },
    { LabelSlot::outputMeter, u8"输出" },
    { LabelSlot::detectionName, u8"保持" },
    { LabelSlot::mini, u8"迷你" },
    { LabelSlot::reverseMode, u8"反向模式" },
    { LabelSlot::credit, u8"信用" },
    { LabelSlot::hint, u8"提示" },
    { LabelSlot::freeze, u8"冻结" },
    { LabelSlot::basic, u8"基本" },
    { LabelSlot::analyzer, u8"分析器" },
    { LabelSlot::sidechain, u8"侧链" },
    { LabelSlot::utility, u8"工具" },
    { LabelSlot::reverse, u8"反向" },
    { LabelSlot::bypass, u8"旁路" },
    { LabelSlot::advanced, u8"高级" },
    { LabelSlot::oversamplingTitle, u8"过采样" },
    { LabelSlot::ambienceTitle, u8"环境" },
    { LabelSlot::focus, u8"聚焦" },
    { LabelSlot::ambienceOff, u8"环境 关闭" },
    { LabelSlot::ambienceSmall, u8"环境 S" },
    { LabelSlot::ambienceMedium, u8"环境 M" },
    { LabelSlot::oversampleOff, u8"过采样 0X" },
    { LabelSlot::oversample2x, u8"过采样 2X" },
    { LabelSlot::oversample4x, u8"过采样 4X" },
    { LabelSlot::peakHoldTitle, u8"保持时峰值电平(3000ms)" },
    { LabelSlot::signalTimeTitle, u8"超过阈值持续时间" },
    { LabelSlot::detectorTitle, u8"检测和处理单位" },
    { LabelSlot::releaseName, u8"释放" },
    { LabelSlot::ambienceName, u8"环境" },
    { LabelSlot::linear, u8"线性" },
    { LabelSlot::saturation, u8"饱和" },
    { LabelSlot::overdrive, u8"过载" },
    { LabelSlot::load, u8"加载" },
    { LabelSlot::save, u8"保存" },
    { LabelSlot::update, u8"更新" },
    { LabelSlot::deletePreset, u8"删除" },
    { LabelSlot::undo, u8"撤销" },
    { LabelSlot::defaultPreset, u8"默认" },
    { LabelSlot::slotA, u8"A" },
    { LabelSlot::slotB, u8"B" },
    { LabelSlot::selectPreset, u8"选择预设..." },
    { LabelSlot::native, u8"原生" },
    { LabelSlot::manual, u8"手册" },
    { LabelSlot::videoChannel, u8"YouTube" },
    { LabelSlot::forum, u8"论坛" },
    { LabelSlot::advancedOnly, u8"仅高级" },
};

constexpr SlotText<HintSlot> hints[] {
    { HintSlot::language, u8"LANGUAGE" },
};

} // namespace

constinit const Translation chineseTexts { labels, hints };

} // namespace fendracor
