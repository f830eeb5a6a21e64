/*
 * Holds the simplified Chinese texts of the window as three compile-time tables and publishes them
 * as one Translation. Each row pairs a slot with its text, and the slot is what identifies the
 * text, so a row can be reworded without touching the code that asks for it. Labels, hints and
 * captions have separate slot types, and a name that occurs in two of them stands for two
 * independent texts. The tables sit in an unnamed namespace, which lets another language use the
 * same table names without a clash at link time. Only chineseTexts at the end is meant for other
 * code.
 */
#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

// Fills the same slots as the English labels. Several slots share one text here: outputGain and
// outputMeter both read 输出, and ambience, ambienceTitle and ambienceName all read 环境, although
// English tells the last apart by its capitals. Change a text by its slot, then, and not by search
// and replace. KNEE, the size letters S and M and the factors such as 2X stay in Latin letters.
// The 3000ms in peakHoldTitle is plain text, so it has to be edited by hand if the time it
// describes changes.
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
    { LabelSlot::ownershipNotice, u8"Fendracor © 2026 QUENTARO LAB。保留所有权利。\n\n"
                                  u8"其代码、信号处理、界面、图形、预设和文本均受著作权保护。\n\n"
                                  u8"您可以按照许可条款使用本软件。其他任何复制或分发均须获得 QUENTARO LAB 的许可。" },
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

// The literals within a row have no comma between them, so the compiler joins them into one text;
// without its \n a line would run into the next. Every text except language opens with the
// control's name, a half-width colon and a summary. The texts name other controls by their labels,
// as hold does with 滞后, so a renamed label has to be followed here. Ranges such as 0 to -75 dB are
// typed in and follow no parameter. Position does not identify a slot: detectionValue comes
// straight after nextPreset here, while English has eleven rows between them.
constexpr SlotText<HintSlot> hints[] {
    { HintSlot::inputGain, u8"输入增益: 设置进入 Fendracor 动态引擎的信号余量。" },
    { HintSlot::threshold, u8"阈值: 设置噪声门启动的参考点。\n\n"
                           u8"功能:\n"
                           u8"- 根据信号电平决定噪声门何时打开\n"
                           u8"- 信号超过阈值时: 噪声门打开\n"
                           u8"- 信号低于阈值时: 噪声门保持关闭\n"
                           u8"- 控制噪声门的触发点" },
    { HintSlot::range, u8"范围: 控制噪声门关闭时信号的衰减量。\n\n"
                       u8"功能:\n"
                       u8"- 在 0 dB 到 -75 dB 之间设置推子的最低位置\n"
                       u8"- 0 dB 时没有衰减，调低后才能听到效果\n"
                       u8"- -12 dB 左右可减轻串音并保持自然\n"
                       u8"- -75 dB 时声音的间隙几乎完全静音" },
    { HintSlot::attack, u8"攻击: 控制噪声门被触发后打开的速度。\n\n"
                        u8"功能:\n"
                        u8"- 推子从范围值升到 0 dB 所用的时间(0.1 至 50 ms)\n"
                        u8"- 时间短可保留鼓的瞬态\n"
                        u8"- 时间长则声音淡入，可避免贝斯出现咔嗒声\n"
                        u8"- 重音会在这段时间内提升信号" },
    { HintSlot::hold, u8"保持: 将释放阶段的开始推迟一段固定时间。\n\n"
                      u8"功能:\n"
                      u8"- 从攻击结束起，让噪声门保持打开最多 500 ms\n"
                      u8"- 无论电平如何变化，都持续设定的时间\n"
                      u8"- 之后若电平仍高于阈值，会重新开始攻击\n"
                      u8"- 设为 0 ms 时，噪声门保持打开直到电平回落(参见滞后)" },
    { HintSlot::release, u8"释放: 控制保持结束后噪声门关闭的速度。\n\n"
                         u8"功能:\n"
                         u8"- 推子从 0 dB 降到范围值所用的时间(1 至 1500 ms)\n"
                         u8"- 时间短则收得干脆，时间长则保留自然的衰减\n"
                         u8"- 若电平中途超过阈值，会重新开始攻击" },
    { HintSlot::knee, u8"KNEE: 通过移动检测参考点来调整噪声门的启动时机。\n\n"
                      u8"功能:\n"
                      u8"- 使检测时刻提前\n"
                      u8"- 以比阈值低 KNEE 值的电平作为检测点\n"
                      u8"- 效果与降低阈值相同\n"
                      u8"- 可自由调整保持阶段之前噪声门打开的时间\n"
                      u8"- 控制信号处于阈值之上的时长" },
    { HintSlot::aGain, u8"A增益: 控制超过阈值的信号的增益。\n\n"
                       u8"核心功能: 调整超过阈值的信号的电平\n"
                       u8"- 增益仅在噪声门完全打开时生效\n\n"
                       u8"可用模式:\n"
                       u8"- 线性: 干净透明的增益调整\n"
                       u8"- 饱和: 轻微的谐波染色，音色温暖，适合人声和吉他\n"
                       u8"- 过载: 强烈的谐波，音色粗犷，适合鼓和贝斯" },
    { HintSlot::saturation, u8"饱和: 为信号添加谐波染色。" },
    { HintSlot::overdrive, u8"过载: 强烈突出谐波，塑造有冲击力的音色。" },
    { HintSlot::ambience, u8"环境: 为噪声门的尾音添加短促自然的混响。\n\n"
                          u8"功能:\n"
                          u8"- 混响位于噪声门之后，门关闭后余音仍会延续\n"
                          u8"- 在列表中关闭混响，或选择小房间(S)、中房间(M)\n"
                          u8"- 旋钮设置混响的电平" },
    { HintSlot::oversampling, u8"过采样: 提高内部处理的分辨率。\n\n"
                              u8"- 可选择 2×、4× 模式\n"
                              u8"- 此版本在所有模式下都以宿主的采样率处理\n"
                              u8"- 所选模式不会改变声音和延迟\n\n"
                              u8"设计洞察: 如需更高的分辨率，请提高工程的采样率。" },
    { HintSlot::faderTrace, u8"推子轨迹: 实时显示内部推子的包络。\n\n"
                            u8"- 波形上方的线条就是推子的位置\n"
                            u8"- 噪声门打开时线条升高，关闭时降低\n"
                            u8"- 线条的斜坡就是攻击和释放\n\n"
                            u8"设计洞察: 对照轨迹与波形，就能看出噪声门切掉了什么。" },
    { HintSlot::accent, u8"重音: 在攻击阶段暂时提升增益。\n\n"
                        u8"- 在攻击期间最多提升 12 dB\n"
                        u8"- 攻击越长，提升持续越久\n"
                        u8"- 峰值会在 0 dBFS 处削波，请留出余量\n\n"
                        u8"设计洞察: 只需几 dB，就能找回鼓在门限处理中失去的冲击力。" },
    { HintSlot::hysteresis, u8"滞后: 为推子的上升和下降设置不同的电平阈值。\n\n"
                            u8"- 使关闭电平比打开电平最多低 20 dB\n"
                            u8"- 防止噪声门在阈值附近反复开合\n"
                            u8"- 仅在保持为 0 ms 时起作用\n\n"
                            u8"设计洞察: 保持为 0 ms 时，由电平而非时间决定何时关闭。" },
    { HintSlot::sCurve, u8"S曲线: 调整攻击和释放的曲线形状。\n\n"
                        u8"- 为 0 时，推子按 dB 匀速移动\n"
                        u8"- 正值使起止更平缓\n"
                        u8"- 负值使起止更快，中段更慢\n\n"
                        u8"设计洞察: 曲线只改变动作的感觉，不改变其时长。" },
    { HintSlot::outputGain, u8"输出增益: 调整内部推子处理后的最终输出电平。\n\n"
                            u8"- 将输出最多提升或降低 24 dB\n"
                            u8"- 不影响噪声门何时打开\n"
                            u8"- 峰值会在 0 dBFS 处削波，请留意输出电平表\n\n"
                            u8"设计洞察: 可用它补偿输入增益或A增益带来的电平变化。" },
    { HintSlot::detectionMode, u8"检测模式: 选择决定推子动作的分析方式。\n\n"
                               u8"可用模式:\n"
                               u8"- 1 Sample: 即时检测，响应最快，保留全部瞬态\n"
                               u8"- 40 Sample: 快速检测并略加平滑，适合大多数音源\n"
                               u8"- RMS (5ms): 平滑检测，响应自然，适合人声和乐器\n"
                               u8"- RMS (10ms): 非常平滑，富有乐感，适合持续音\n"
                               u8"- RMS (30ms): 极其平滑，响应最慢，适合氛围声\n\n"
                               u8"- 峰值、RMS、40 Sample 模式\n"
                               u8"- 请根据信号特性选择\n"
                               u8"- 影响推子动作，不影响波形显示\n\n"
                               u8"设计洞察: 不同的模式让推子的响应适合不同类型的信号。" },
    { HintSlot::sidechainSource, u8"侧链源: 选择控制内部推子的信号。\n\n"
                                 u8"- 自: 由主输入打开噪声门\n"
                                 u8"- 外部/总线: 由侧链输入打开噪声门\n"
                                 u8"- 选择外部/总线而没有侧链信号时，噪声门不会被触发\n\n"
                                 u8"设计洞察: 借助外部触发信号，一条音轨可以决定另一条的节奏。" },
    { HintSlot::sidechainGain, u8"侧链增益: 控制侧链信号的电平。\n\n"
                               u8"- 在与阈值比较之前提升或降低触发信号\n"
                               u8"- 对主输入和外部/总线都有效\n"
                               u8"- 不改变音频本身的电平\n\n"
                               u8"设计洞察: 触发信号太弱时在此提升，无需改动阈值。" },
    { HintSlot::sidechainFilter, u8"侧链滤波器: 让推子专注于特定的频率。\n\n"
                                 u8"- HPF 降低对缓慢的低频成分的灵敏度\n"
                                 u8"- LPF 降低对快速的高频成分的灵敏度\n"
                                 u8"- 只对触发信号滤波，不处理音频本身\n\n"
                                 u8"设计洞察: 滤波会改变触发信号的电平，请重新检查阈值。" },
    { HintSlot::bypass, u8"旁路: 跳过音频处理，同时保留视觉反馈。\n\n"
                        u8"- 信号不经过噪声门、A增益、重音和环境\n"
                        u8"- 输入增益和输出增益仍然有效\n"
                        u8"- 检测、电平表和推子轨迹继续运行\n\n"
                        u8"设计洞察: 可以一边听原声，一边观察噪声门将如何动作。" },
    { HintSlot::freeze, u8"冻结模式: 停止波形滚动，以便仔细分析推子。\n\n"
                        u8"- 使推子轨迹静止\n"
                        u8"- 音频照常处理\n"
                        u8"- 关闭后继续跟随信号\n\n"
                        u8"设计洞察: 静止的画面能看清一闪而过的细节。" },
    { HintSlot::focus, u8"聚焦模式: 详细分析内部推子的动作。\n\n"
                       u8"- 冻结推子轨迹，并在包络上显示五个控制点\n"
                       u8"- 拖动即可设置阈值、范围、攻击、保持、释放和S曲线\n"
                       u8"- 音频继续播放，每次改动都能立即听到\n\n"
                       u8"设计洞察: 直接在要处理的声音上塑造包络。" },
    { HintSlot::reverse, u8"反向模式: 反转内部推子的动作。\n\n"
                         u8"- 电平低于阈值时，推子停在 0 dB\n"
                         u8"- 超过阈值后，推子在攻击时间内降到范围值\n"
                         u8"- 保持结束后，释放使推子回升\n\n"
                         u8"设计洞察: 配合外部侧链，噪声门就变成了闪避器。" },
    { HintSlot::analyzer, u8"分析器: 显示信号和内部推子的动作。\n\n"
                          u8"- 频谱图显示输出的频率随时间的变化\n"
                          u8"- 暗色条带是噪声门关闭的时段\n"
                          u8"- 再次点击即可关闭\n\n"
                          u8"设计洞察: 用它查看音符之间还残留着什么。" },
    { HintSlot::sidechain, u8"侧链: 对内部推子的检测进行高级控制。\n\n"
                           u8"- 选择触发信号: 主输入或侧链输入\n"
                           u8"- 用高通和低通滤波器修整触发信号\n"
                           u8"- 用侧链增益设置其电平\n\n"
                           u8"设计洞察: 触发信号越干净，误触发就越少。" },
    { HintSlot::utility, u8"工具: 打开高级工具和设置。\n\n"
                         u8"- 选择配色主题\n"
                         u8"- 设置波形的密度和缓冲区大小\n"
                         u8"- 设置推子轨迹的不透明度\n"
                         u8"- 打开手册、YouTube 频道或论坛" },
    { HintSlot::language, u8"语言\n\n"
                          u8"支持英语、韩语、日语、中文、西班牙语、法语" },
    { HintSlot::presetManager, u8"预设管理器: 整理内部推子的设置。\n\n"
                               u8"- 从出厂预设开始\n"
                               u8"- 将自己的设置保存为用户预设\n"
                               u8"- 用箭头按钮逐个切换预设\n"
                               u8"- 用 A 和 B 比较两组设置" },
    { HintSlot::hint, u8"提示: 查看每个控件的帮助信息。\n\n"
                      u8"- 将指针移到控件上即可显示提示\n"
                      u8"- 移开指针即可隐藏\n"
                      u8"- 提示使用所选的语言\n"
                      u8"- 再次点击按钮即可关闭提示" },
    { HintSlot::info, u8"信息: 查看插件和开发者的信息。\n\n"
                      u8"- 正在使用的版本\n"
                      u8"- 插件的类型\n"
                      u8"- 主要功能\n"
                      u8"- 显示功能" },
    { HintSlot::manual, u8"手册: 打开用户手册查看详细说明。\n\n"
                        u8"- 在网页浏览器中打开\n"
                        u8"- 需要连接互联网\n"
                        u8"- 阅读时插件继续运行\n"
                        u8"- 想快速了解时可使用提示" },
    { HintSlot::advancedOnly, u8"仅高级: 显示全部高级功能。\n\n"
                              u8"- 启用在基本模式下变暗的控件\n"
                              u8"- 对 Fendracor 的所有实例生效\n"
                              u8"- 下次打开插件时仍然保留\n"
                              u8"- 关闭后返回基本模式" },
    { HintSlot::timeSpanControl, u8"时间跨度: 调整时间窗口以便详细分析。\n\n"
                                 u8"- 按住 Ctrl 滚动鼠标滚轮进行缩放\n"
                                 u8"- 双击即可复位\n"
                                 u8"- 同时作用于波形和 FFT 显示\n"
                                 u8"- 适合仔细分析推子" },
    { HintSlot::fftDisplay, u8"FFT 显示: 分析频率成分和推子的效果。\n\n"
                            u8"- 频率从左端的 20 Hz 到右端的 22 kHz\n"
                            u8"- 最新的声音位于底部\n"
                            u8"- 亮度表示电平\n"
                            u8"- 时间跨度与波形相同" },
    { HintSlot::faderOpacity, u8"推子不透明度: 控制推子轨迹的透明程度。" },
    { HintSlot::density, u8"密度: 控制画面中图形元素的密度。" },
    { HintSlot::buffer, u8"缓冲区: 控制处理所用的缓冲区大小。" },
    { HintSlot::videoChannel, u8"YOUTUBE: 打开 Fendracor 的 YouTube 频道。" },
    { HintSlot::forum, u8"论坛: 打开 Fendracor 社区论坛。" },
    { HintSlot::detectionPeak, u8"峰值检测: 用于信号分析的峰值检测模式。" },
    { HintSlot::aGainKnob, u8"A增益: 先调整增益，再选择饱和或过载模式来塑造音色。" },
    { HintSlot::presetHint, u8"预设提示: 查看有关预设的帮助信息。" },
    { HintSlot::peakHoldLevel, u8"峰值保持电平: 显示所保持的峰值电平。" },
    { HintSlot::durationOverThreshold, u8"超过阈值持续时间: 显示信号超过阈值的时长。" },
    { HintSlot::slotA, u8"A 槽位: 切换到 A 槽位以比较预设。点击即可启用。" },
    { HintSlot::slotB, u8"B 槽位: 切换到 B 槽位以比较预设。点击即可启用。" },
    { HintSlot::undo, u8"撤销: 撤销上一次参数调整，恢复之前的状态。" },
    { HintSlot::save, u8"保存: 将当前设置保存到所选的预设。" },
    { HintSlot::deletePreset, u8"删除: 删除所选的预设。" },
    { HintSlot::defaultPreset, u8"默认: 加载默认的出厂预设。" },
    { HintSlot::previousPreset, u8"上一个: 加载当前类别中的上一个预设。" },
    { HintSlot::nextPreset, u8"下一个: 加载当前类别中的下一个预设。" },
    { HintSlot::detectionValue, u8"检测值: 显示当前检测信号的电平。" },
};

// A smaller set than the English captions: the rows for the frequency and gain headings, the HPF
// and LPF texts and the video channel are absent, so this table itself supplies no text for those
// slots. gainCaption is therefore the fourth row here and the eighth in English, which is why a
// caption has to be found by its slot and not by its index. aGainLinear shows the control's name,
// A增益, where the other two modes show the name of the mode. A caption is independent of the label
// with the same slot name, so a change of wording may be needed in both tables.
constexpr SlotText<CaptionSlot> captions[] {
    { CaptionSlot::sourceHeading, u8"侧链源" },
    { CaptionSlot::filterHeading, u8"滤波器" },
    { CaptionSlot::soloHeading, u8"独奏" },
    { CaptionSlot::gainCaption, u8"增益" },
    { CaptionSlot::self, u8"自" },
    { CaptionSlot::extBus, u8"外部/总线" },
    { CaptionSlot::filterBypass, u8"旁路" },
    { CaptionSlot::theme, u8"主题" },
    { CaptionSlot::density, u8"密度" },
    { CaptionSlot::buffer, u8"缓冲区" },
    { CaptionSlot::faderOpacity, u8"推子不透明度" },
    { CaptionSlot::manual, u8"手册" },
    { CaptionSlot::forum, u8"论坛" },
    { CaptionSlot::advancedOnly, u8"高级专用" },
    { CaptionSlot::presets, u8"预设" },
    { CaptionSlot::load, u8"加载" },
    { CaptionSlot::save, u8"保存" },
    { CaptionSlot::update, u8"更新" },
    { CaptionSlot::deletePreset, u8"删除" },
    { CaptionSlot::aGainLinear, u8"A增益" },
    { CaptionSlot::aGainSaturation, u8"饱和" },
    { CaptionSlot::aGainOverdrive, u8"过载" },
};

} // namespace

// constinit makes the compiler reject an initialiser that would need code at start-up. The texts
// therefore exist before any constructor of a global object runs, and such a constructor may read
// them whatever the order of initialisation between source files. The three tables have static
// storage, so they remain valid for as long as this object does, even where it only refers to
// them. A const object at namespace scope is private to its source file by default; it needs an
// extern declaration seen beforehand to be reachable from elsewhere.
constinit const Translation chineseTexts { labels, hints, captions };

} // namespace fendracor
