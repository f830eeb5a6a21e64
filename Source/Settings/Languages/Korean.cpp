/*
 * Supplies the Korean wording of the plugin's interface, again purely as compile-time data. A text
 * travels from a literal in one of three slot-keyed tables into koreanTexts, which bundles labels,
 * hints and captions for code outside. The tables depend on each other only through vocabulary:
 * hints refer to controls and modes by the words used for labels and captions, so terms should be
 * changed together. Numbers inside the texts, such as ranges in dB and ms, are typed by hand and
 * describe behaviour implemented elsewhere. Nothing here is computed or modified at run time, so
 * reading needs no particular order of calls.
 */
#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

// The unnamed namespace gives this array internal linkage, which lets the Japanese and Korean
// sources both define labels, hints and captions inside fendracor without a clash at link time.
// Moving the tables out of it would give up that separation if the two sources were ever merged
// into one translation unit. The u8 prefix fixes the encoding of the literals as UTF-8, but the
// source itself must also be read as UTF-8, or the Hangul is already wrong before it is encoded. A
// precomposed syllable takes three bytes, so 홀드 is 2 characters and 6 bytes. 선형 and 포화 are also
// the mode names used in the A-게인 hint.
constexpr SlotText<LabelSlot> labels[] {
    { LabelSlot::knee, u8"KNEE" },
    { LabelSlot::threshold, u8"드레숄드" },
    { LabelSlot::range, u8"레인지" },
    { LabelSlot::attack, u8"어택" },
    { LabelSlot::accent, u8"액센트" },
    { LabelSlot::hysteresis, u8"히스테리시스" },
    { LabelSlot::hold, u8"홀드" },
    { LabelSlot::release, u8"릴리즈" },
    { LabelSlot::sCurve, u8"S-커브" },
    { LabelSlot::aGain, u8"A-게인" },
    { LabelSlot::ambience, u8"앰비언스" },
    { LabelSlot::inputGain, u8"입력" },
    { LabelSlot::outputGain, u8"출력" },
    { LabelSlot::detect, u8"검출" },
    { LabelSlot::outputMeter, u8"출력" },
    { LabelSlot::detectionName, u8"홀드" },
    { LabelSlot::mini, u8"미니" },
    { LabelSlot::reverseMode, u8"리버스 모드" },
    { LabelSlot::credit, u8"크레딧" },
    { LabelSlot::ownershipNotice,
      u8"Fendracor © 2026 QUENTARO LAB. 모든 권리 보유.\n\n"
      u8"코드, 신호 처리, 인터페이스, 그래픽, 프리셋, 텍스트는 저작권의 보호를 받습니다.\n\n"
      u8"라이선스 조건에 따라 사용할 수 있으며, 그 밖의 복제나 배포에는 QUENTARO LAB의 허가가 필요합니다." },
    { LabelSlot::hint, u8"힌트" },
    { LabelSlot::freeze, u8"프리즈" },
    { LabelSlot::basic, u8"기본" },
    { LabelSlot::analyzer, u8"분석기" },
    { LabelSlot::sidechain, u8"사이드체인" },
    { LabelSlot::utility, u8"유틸리티" },
    { LabelSlot::reverse, u8"리버스" },
    { LabelSlot::bypass, u8"바이패스" },
    { LabelSlot::advanced, u8"고급" },
    { LabelSlot::oversamplingTitle, u8"오버샘플링" },
    { LabelSlot::ambienceTitle, u8"앰비언스" },
    { LabelSlot::focus, u8"포커스" },
    { LabelSlot::ambienceOff, u8"앰비언스 꺼짐" },
    { LabelSlot::ambienceSmall, u8"앰비언스 S" },
    { LabelSlot::ambienceMedium, u8"앰비언스 M" },
    { LabelSlot::oversampleOff, u8"오버샘플 0X" },
    { LabelSlot::oversample2x, u8"오버샘플 2X" },
    { LabelSlot::oversample4x, u8"오버샘플 4X" },
    { LabelSlot::peakHoldTitle, u8"홀드 시 피크 레벨(3000ms)" },
    { LabelSlot::signalTimeTitle, u8"드레숄드 이상 지속 시간" },
    { LabelSlot::detectorTitle, u8"검출 및 처리 단위" },
    { LabelSlot::releaseName, u8"릴리즈" },
    { LabelSlot::ambienceName, u8"앰비언스" },
    { LabelSlot::linear, u8"선형" },
    { LabelSlot::saturation, u8"포화" },
    { LabelSlot::overdrive, u8"오버드라이브" },
    { LabelSlot::load, u8"불러오기" },
    { LabelSlot::save, u8"저장" },
    { LabelSlot::update, u8"업데이트" },
    { LabelSlot::deletePreset, u8"삭제" },
    { LabelSlot::undo, u8"실행 취소" },
    { LabelSlot::defaultPreset, u8"기본값" },
    { LabelSlot::slotA, u8"A" },
    { LabelSlot::slotB, u8"B" },
    { LabelSlot::selectPreset, u8"프리셋 선택..." },
    { LabelSlot::native, u8"네이티브" },
    { LabelSlot::manual, u8"매뉴얼" },
    { LabelSlot::videoChannel, u8"유튜브" },
    { LabelSlot::forum, u8"포럼" },
    { LabelSlot::advancedOnly, u8"고급 전용" },
};

// The figures are promises to the user and must move with the signal processing. As worded, a
// threshold of -30 dB with KNEE at 6 dB detects from -36 dB, and 20 dB of hysteresis closes a gate
// that opens at -30 dB only at -50 dB, provided hold is 0 ms. With range at -40 dB, release at
// 1000 ms and the S-curve at 0, the fader passes -20 dB after 500 ms. Accent can add 12 dB, so a
// peak at -6 dBFS would reach +6 and clip. Reverse mode swaps directions: attack lowers the fader
// and release raises it. makerName and makerLogo share one sentence, so edit both.
constexpr SlotText<HintSlot> hints[] {
    { HintSlot::inputGain, u8"입력 게인: Fendracor 다이내믹 엔진의 입력 헤드룸을 설정합니다.\n\n"
                           u8"기능:\n"
                           u8"- 게이트 앞에서 입력을 최대 24 dB 올리거나 내립니다\n"
                           u8"- 검출 레벨도 함께 바뀝니다(사이드체인 사용 시 포함)\n"
                           u8"- 게인을 올리면 드레숄드를 낮춘 것처럼 게이트가 일찍 열립니다\n"
                           u8"- 바이패스 중에도 적용됩니다\n\n"
                           u8"핵심 기능:\n"
                           u8"- 게이트는 레인지와 0 dB 사이를 움직이는 페이더입니다\n"
                           u8"- 레벨이 드레숄드를 넘으면 어택이 페이더를 올립니다\n"
                           u8"- 홀드 동안 유지된 뒤 릴리즈가 레인지까지 내립니다\n"
                           u8"- 페이더 트레이스가 이 움직임을 파형 위에 그립니다" },
    { HintSlot::threshold, u8"드레숄드: 게이트가 작동하는 기준점을 설정합니다.\n\n"
                           u8"기능:\n"
                           u8"- 신호 레벨에 따라 게이트가 열리는 시점을 정합니다\n"
                           u8"- 신호가 드레숄드를 넘을 때: 게이트가 열립니다\n"
                           u8"- 신호가 드레숄드보다 낮을 때: 게이트가 닫혀 있습니다\n"
                           u8"- 게이트의 트리거 지점을 조절합니다" },
    { HintSlot::range, u8"레인지: 게이트가 닫혔을 때 신호를 얼마나 줄일지 조절합니다.\n\n"
                       u8"기능:\n"
                       u8"- 페이더의 가장 낮은 위치를 0 dB에서 -75 dB 사이로 정합니다\n"
                       u8"- 0 dB에서는 감쇠가 없으므로 값을 내려야 효과가 들립니다\n"
                       u8"- -12 dB 정도면 간섭음을 자연스럽게 줄입니다\n"
                       u8"- -75 dB에서는 소리 사이가 거의 무음이 됩니다" },
    { HintSlot::attack, u8"어택: 트리거된 게이트가 열리는 속도를 조절합니다.\n\n"
                        u8"기능:\n"
                        u8"- 페이더가 레인지에서 0 dB까지 오르는 시간입니다(0.1~50 ms)\n"
                        u8"- 짧으면 드럼의 트랜지언트가 살아납니다\n"
                        u8"- 길면 소리가 서서히 커져 베이스의 클릭을 막습니다\n"
                        u8"- 이 시간 동안 액센트가 신호를 키웁니다" },
    { HintSlot::hold, u8"홀드: 릴리즈의 시작을 정해진 시간만큼 늦춥니다.\n\n"
                      u8"기능:\n"
                      u8"- 어택이 끝난 뒤 최대 500 ms 동안 게이트를 열어 둡니다\n"
                      u8"- 레벨과 관계없이 설정한 시간만큼 유지됩니다\n"
                      u8"- 그 뒤에도 레벨이 드레숄드보다 높으면 어택이 다시 시작됩니다\n"
                      u8"- 0 ms에서는 레벨이 내려갈 때까지 열려 있습니다(히스테리시스 참고)" },
    { HintSlot::release, u8"릴리즈: 홀드가 끝난 뒤 게이트가 닫히는 속도를 조절합니다.\n\n"
                         u8"기능:\n"
                         u8"- 페이더가 0 dB에서 레인지까지 내려가는 시간입니다(1~1500 ms)\n"
                         u8"- 짧으면 타이트하게 끊고, 길면 자연스러운 여운을 남깁니다\n"
                         u8"- 도중에 레벨이 드레숄드를 넘으면 어택이 다시 시작됩니다" },
    { HintSlot::knee, u8"KNEE: 검출 기준점을 옮겨 게이트의 작동 타이밍을 조절합니다.\n\n"
                      u8"기능:\n"
                      u8"- 검출 시점을 앞당깁니다\n"
                      u8"- 드레숄드보다 KNEE만큼 낮은 레벨을 검출 지점으로 사용합니다\n"
                      u8"- 드레숄드를 낮추는 것과 같은 효과입니다\n"
                      u8"- 홀드 구간 전에 게이트가 열려 있는 시간을 조절할 수 있습니다\n"
                      u8"- 신호가 드레숄드 위에 머무는 시간을 조절합니다" },
    { HintSlot::aGain, u8"A-게인: 드레숄드를 넘는 신호의 게인을 조절합니다.\n\n"
                       u8"핵심 기능: 드레숄드를 넘는 신호의 레벨을 조절합니다\n"
                       u8"- 게인은 게이트가 완전히 열려 있을 때만 적용됩니다\n\n"
                       u8"사용 가능한 모드:\n"
                       u8"- 선형: 음색 변화 없는 깨끗한 게인 조절\n"
                       u8"- 포화: 은은한 배음과 따뜻한 음색, 보컬과 기타에 적합\n"
                       u8"- 오버드라이브: 강한 배음과 거친 음색, 드럼과 베이스에 적합" },
    { HintSlot::saturation, u8"포화: 신호에 배음의 색채를 더합니다." },
    { HintSlot::overdrive, u8"오버드라이브: 배음을 강하게 강조해 공격적인 음색을 만듭니다." },
    { HintSlot::ambience, u8"앰비언스: 게이트의 끝부분에 짧고 자연스러운 리버브를 더합니다.\n\n"
                          u8"기능:\n"
                          u8"- 게이트 뒤에 리버브를 걸어 게이트가 닫혀도 잔향이 남습니다\n"
                          u8"- 목록에서 끄거나 작은 공간(S), 중간 공간(M)을 고릅니다\n"
                          u8"- 노브로 리버브의 레벨을 정합니다" },
    { HintSlot::oversampling, u8"오버샘플링: 내부 처리 해상도를 높입니다.\n\n"
                              u8"- 2×, 4× 모드를 선택할 수 있습니다\n"
                              u8"- 이 버전은 모든 모드에서 호스트의 샘플 레이트로 처리합니다\n"
                              u8"- 어느 모드에서도 소리와 레이턴시는 같습니다\n\n"
                              u8"디자인 인사이트: 해상도를 높이려면 프로젝트의 샘플 레이트를 올리세요." },
    { HintSlot::faderTrace, u8"페이더 트레이스: 내부 페이더의 엔벨로프를 실시간으로 보여 줍니다.\n\n"
                            u8"- 파형 위의 선이 페이더의 위치입니다\n"
                            u8"- 게이트가 열리면 올라가고 닫히면 내려갑니다\n"
                            u8"- 선의 경사가 어택과 릴리즈입니다\n\n"
                            u8"디자인 인사이트: 파형과 비교하면 게이트가 잘라 내는 부분이 보입니다." },
    { HintSlot::accent, u8"액센트: 어택 구간에서 게인을 잠시 높입니다.\n\n"
                        u8"- 어택이 진행되는 동안 최대 12 dB를 더합니다\n"
                        u8"- 어택이 길수록 부스트도 오래갑니다\n"
                        u8"- 피크는 0 dBFS에서 클리핑되므로 헤드룸을 남겨 두세요\n\n"
                        u8"디자인 인사이트: 몇 dB만으로도 게이트로 잃은 드럼의 펀치가 돌아옵니다." },
    { HintSlot::hysteresis, u8"히스테리시스: 페이더가 오를 때와 내릴 때의 기준 레벨을 다르게 합니다.\n\n"
                            u8"- 닫히는 레벨을 열리는 레벨보다 최대 20 dB 낮춥니다\n"
                            u8"- 드레숄드 부근에서 게이트가 떨리는 것을 막습니다\n"
                            u8"- 홀드가 0 ms일 때만 작동합니다\n\n"
                            u8"디자인 인사이트: 홀드가 0 ms이면 시간이 아닌 레벨이 게이트를 닫습니다." },
    { HintSlot::sCurve, u8"S-커브: 어택과 릴리즈의 곡선 모양을 조절합니다.\n\n"
                        u8"- 0에서는 페이더가 dB 기준으로 일정하게 움직입니다\n"
                        u8"- 양수에서는 시작과 끝이 부드러워집니다\n"
                        u8"- 음수에서는 시작과 끝이 빠르고 중간이 느려집니다\n\n"
                        u8"디자인 인사이트: 움직임의 길이는 그대로 두고 느낌만 바꿉니다." },
    { HintSlot::outputGain, u8"출력 게인: 내부 페이더 처리 후의 최종 출력 레벨을 조절합니다.\n\n"
                            u8"- 출력을 최대 24 dB 올리거나 내립니다\n"
                            u8"- 게이트가 열리는 시점에는 영향을 주지 않습니다\n"
                            u8"- 피크는 0 dBFS에서 클리핑되므로 출력 미터를 확인하세요\n\n"
                            u8"디자인 인사이트: 입력 게인이나 A-게인으로 바뀐 레벨을 보정하세요." },
    { HintSlot::detectionMode, u8"검출 모드: 페이더를 움직일 때 사용할 분석 방식을 선택합니다.\n\n"
                               u8"사용 가능한 모드:\n"
                               u8"- 1 Sample: 가장 빠른 즉각 검출, 모든 트랜지언트 보존\n"
                               u8"- 40 Sample: 약간 완만한 빠른 검출, 대부분의 소스에 적합\n"
                               u8"- RMS (5ms): 부드럽고 자연스러운 반응, 보컬과 악기에 적합\n"
                               u8"- RMS (10ms): 매우 부드럽고 음악적인 반응, 지속음에 적합\n"
                               u8"- RMS (30ms): 가장 부드럽고 느린 반응, 앰비언트 사운드에 적합\n\n"
                               u8"- 피크, RMS, 40 Sample 모드\n"
                               u8"- 신호의 특성에 맞게 선택하세요\n"
                               u8"- 파형 표시가 아닌 페이더 동작에 영향을 줍니다\n\n"
                               u8"디자인 인사이트: 신호의 종류마다 알맞은 페이더 반응을 고를 수 있습니다." },
    { HintSlot::sidechainSource, u8"사이드체인 소스: 내부 페이더를 제어할 신호를 선택합니다.\n\n"
                                 u8"- 셀프: 메인 입력이 게이트를 엽니다\n"
                                 u8"- 외부/버스: 사이드체인 입력이 게이트를 엽니다\n"
                                 u8"- 외부/버스에서 사이드체인 신호가 없으면 트리거되지 않습니다\n\n"
                                 u8"디자인 인사이트: 외부 키를 쓰면 한 트랙이 다른 트랙의 리듬을 정합니다." },
    { HintSlot::sidechainGain, u8"사이드체인 게인: 사이드체인 신호의 레벨을 조절합니다.\n\n"
                               u8"- 드레숄드와 비교하기 전에 키 신호를 올리거나 내립니다\n"
                               u8"- 셀프와 외부/버스 모두에 적용됩니다\n"
                               u8"- 오디오 자체의 레벨은 바뀌지 않습니다\n\n"
                               u8"디자인 인사이트: 키 신호가 약하면 드레숄드는 두고 여기서 올리세요." },
    { HintSlot::sidechainFilter, u8"사이드체인 필터: 페이더가 특정 주파수에 반응하게 합니다.\n\n"
                                 u8"- HPF는 느리고 낮은 성분에 덜 반응하게 합니다\n"
                                 u8"- LPF는 빠르고 높은 성분에 덜 반응하게 합니다\n"
                                 u8"- 키 신호에만 걸리며 오디오 자체에는 걸리지 않습니다\n\n"
                                 u8"디자인 인사이트: 필터는 키 레벨을 바꾸므로 드레숄드를 다시 확인하세요." },
    { HintSlot::bypass, u8"바이패스: 화면 표시는 유지하면서 오디오 처리를 건너뜁니다.\n\n"
                        u8"- 게이트, A-게인, 액센트, 앰비언스를 거치지 않습니다\n"
                        u8"- 입력 게인과 출력 게인은 계속 적용됩니다\n"
                        u8"- 검출, 미터, 페이더 트레이스는 계속 작동합니다\n\n"
                        u8"디자인 인사이트: 원음을 들으면서 게이트의 동작을 볼 수 있습니다." },
    { HintSlot::freeze, u8"프리즈 모드: 파형의 움직임을 멈춰 페이더를 자세히 분석합니다.\n\n"
                        u8"- 페이더 트레이스를 정지합니다\n"
                        u8"- 오디오는 그대로 처리됩니다\n"
                        u8"- 끄면 다시 신호를 따라갑니다\n\n"
                        u8"디자인 인사이트: 너무 빨리 지나가는 부분도 정지 화면에서는 보입니다." },
    { HintSlot::focus, u8"포커스 모드: 내부 페이더의 동작을 자세히 분석합니다.\n\n"
                       u8"- 페이더 트레이스를 멈추고 엔벨로프에 핸들 5개를 표시합니다\n"
                       u8"- 드래그로 드레숄드, 레인지, 어택, 홀드, 릴리즈, S-커브를 정합니다\n"
                       u8"- 오디오는 계속 재생되어 변화를 바로 들을 수 있습니다\n\n"
                       u8"디자인 인사이트: 처리할 소리 위에서 엔벨로프를 직접 다듬으세요." },
    { HintSlot::reverse, u8"리버스 모드: 내부 페이더의 동작을 반전합니다.\n\n"
                         u8"- 레벨이 드레숄드보다 낮으면 페이더가 0 dB에 머뭅니다\n"
                         u8"- 드레숄드를 넘으면 어택 시간 동안 레인지까지 내려갑니다\n"
                         u8"- 홀드가 끝나면 릴리즈로 다시 올라옵니다\n\n"
                         u8"디자인 인사이트: 외부 사이드체인과 함께 쓰면 더킹이 됩니다." },
    { HintSlot::analyzer, u8"분석기: 신호와 내부 페이더의 동작을 시각화합니다.\n\n"
                          u8"- 스펙트로그램은 시간에 따른 출력의 주파수를 보여 줍니다\n"
                          u8"- 어두운 띠는 게이트가 닫혀 있던 구간입니다\n"
                          u8"- 다시 클릭하면 닫힙니다\n\n"
                          u8"디자인 인사이트: 음과 음 사이에 무엇이 남아 있는지 확인하세요." },
    { HintSlot::sidechain, u8"사이드체인: 내부 페이더의 검출을 세밀하게 제어합니다.\n\n"
                           u8"- 키 신호로 메인 입력이나 사이드체인 입력을 고릅니다\n"
                           u8"- 하이패스와 로우패스 필터로 키 신호를 다듬습니다\n"
                           u8"- 사이드체인 게인으로 키 레벨을 정합니다\n\n"
                           u8"디자인 인사이트: 키 신호가 깨끗할수록 잘못된 트리거가 줄어듭니다." },
    { HintSlot::utility, u8"유틸리티: 고급 도구와 설정을 엽니다.\n\n"
                         u8"- 색상 테마를 고릅니다\n"
                         u8"- 파형의 밀도와 버퍼 크기를 정합니다\n"
                         u8"- 페이더 트레이스의 투명도를 정합니다\n"
                         u8"- 매뉴얼, 유튜브 채널, 포럼을 엽니다" },
    { HintSlot::language, u8"언어\n\n"
                          u8"영어, 한국어, 일본어, 중국어, 스페인어, 프랑스어 지원" },
    { HintSlot::presetManager, u8"프리셋 관리자\n\n"
                               u8"게이트 설정을 프리셋으로 저장하고 불러옵니다." },
    { HintSlot::hint, u8"힌트\n\n"
                      u8"컨트롤에 포인터를 올리면 도움말을 보여 줍니다." },
    { HintSlot::info, u8"정보\n\n"
                      u8"플러그인의 버전과 주요 기능을 보여 줍니다." },
    { HintSlot::manual, u8"매뉴얼\n\n"
                        u8"웹 브라우저에서 사용자 매뉴얼을 엽니다." },
    { HintSlot::advancedOnly, u8"고급 전용\n\n"
                              u8"모든 인스턴스를 고급 모드로 전환하고 그 선택을 기억합니다." },
    { HintSlot::timeSpanControl, u8"시간 범위 조절\n\n"
                                 u8"파형과 FFT 디스플레이에 보이는 시간 범위를 조절합니다." },
    { HintSlot::fftDisplay, u8"FFT 디스플레이\n\n"
                            u8"게이트를 거친 출력의 주파수 성분을 시간에 따라 보여 줍니다." },
    { HintSlot::faderOpacity, u8"페이더 투명도: 페이더 트레이스의 투명도를 조절합니다." },
    { HintSlot::density, u8"밀도: 화면에 그려지는 요소의 밀도를 조절합니다." },
    { HintSlot::buffer, u8"버퍼: 처리에 쓰이는 버퍼 크기를 조절합니다." },
    { HintSlot::videoChannel, u8"유튜브: Fendracor 유튜브 채널을 엽니다." },
    { HintSlot::forum, u8"포럼: Fendracor 커뮤니티 포럼을 엽니다." },
    { HintSlot::detectionPeak, u8"피크 검출: 신호 분석을 위한 피크 검출 모드입니다." },
    { HintSlot::aGainKnob, u8"A-게인: 게인을 조절한 뒤 포화나 오버드라이브 모드를 선택해 음색을 만듭니다." },
    { HintSlot::presetHint, u8"프리셋 힌트: 프리셋에 대한 도움말을 보여 줍니다." },
    { HintSlot::peakHoldLevel, u8"피크 홀드 레벨: 홀드된 피크 레벨 값을 보여 줍니다." },
    { HintSlot::durationOverThreshold, u8"드레숄드 이상 지속 시간: 신호가 드레숄드를 넘은 시간을 보여 줍니다." },
    { HintSlot::slotA, u8"A 슬롯: 프리셋 비교를 위해 A 슬롯으로 전환합니다. 클릭하면 A 슬롯이 활성화됩니다." },
    { HintSlot::slotB, u8"B 슬롯: 프리셋 비교를 위해 B 슬롯으로 전환합니다. 클릭하면 B 슬롯이 활성화됩니다." },
    { HintSlot::undo, u8"실행 취소: 마지막 파라미터 조절을 취소하고 이전 상태로 되돌립니다." },
    { HintSlot::save, u8"저장: 현재 설정을 선택된 프리셋에 저장합니다." },
    { HintSlot::deletePreset, u8"삭제: 선택된 프리셋을 삭제합니다." },
    { HintSlot::defaultPreset, u8"기본값: 기본 팩토리 프리셋을 불러옵니다." },
    { HintSlot::previousPreset, u8"이전: 현재 카테고리의 이전 프리셋을 불러옵니다." },
    { HintSlot::nextPreset, u8"다음: 현재 카테고리의 다음 프리셋을 불러옵니다." },
    { HintSlot::basicAdvanced,
      u8"기본/고급: 기본 모드와 고급 모드를 전환합니다. 고급 모드에서는 페이더를 더 세밀하게 제어할 수 있습니다." },
    { HintSlot::miniFull,
      u8"미니/전체: 미니 화면과 전체 화면을 전환합니다. 미니 모드는 꼭 필요한 컨트롤만 보여 줍니다." },
    { HintSlot::copySlot, u8"복사: 비교를 위해 현재 설정을 A 슬롯과 B 슬롯 사이에 복사합니다." },
    { HintSlot::presetMenu, u8"프리셋 메뉴: 프리셋 선택 메뉴를 엽니다." },
    { HintSlot::aGainMode, u8"A-게인 모드: 선형, 포화, 오버드라이브 모드를 전환해 음색을 바꿉니다." },
    { HintSlot::messageDisplay, u8"메시지 표시: 시스템 메시지와 알림을 보여 줍니다." },
    { HintSlot::makerName, u8"QUENTARO LAB: 회사 로고와 브랜드입니다." },
    { HintSlot::productLogo, u8"Fendracor: 플러그인 이름과 브랜드입니다." },
    { HintSlot::makerLogo, u8"QUENTARO LAB: 회사 로고와 브랜드입니다." },
    { HintSlot::timeSpan, u8"시간 범위: 파형에 보이는 시간 범위를 조절합니다." },
    { HintSlot::detectionName, u8"검출 모드: 게이트를 트리거할 검출 방식을 선택합니다." },
    { HintSlot::detectionValue, u8"검출 값: 현재 검출 신호의 레벨을 보여 줍니다." },
    { HintSlot::detectionCaption, u8"검출: 신호 분석을 위한 피크 검출 모드입니다." },
    { HintSlot::holdCaption, u8"홀드: 신호가 드레숄드 아래로 내려간 뒤 게이트가 열려 있는 시간을 조절합니다." },
    { HintSlot::inputMeter, u8"입력 미터: 입력 신호의 레벨을 보여 줍니다." },
    { HintSlot::outputMeter, u8"출력 미터: 출력 신호의 레벨을 보여 줍니다." },
    { HintSlot::gainReductionMeter, u8"게인 리덕션: 적용된 게인 감소량을 보여 줍니다." },
    { HintSlot::systemMessages, u8"시스템 메시지: 서버 연결에 관한 메시지를 보여 줍니다." },
};

// These words are chosen apart from the labels: load is 로드 here and 불러오기 there, and
// aGainSaturation is 새츄레이션 here while the saturation label and the hints say 포화. Searching for one
// Korean word therefore doesn't find all the places that name a feature; search by enumerator name
// as well. 셀프 and 외부/버스 are quoted in the sidechain hints, so those captions and hints have to
// change together. The rows carry their own keys, which keeps a text with its slot when lines are
// moved, whereas editing only the enumerator silently hands the text to a different slot, since
// both still compile.
constexpr SlotText<CaptionSlot> captions[] {
    { CaptionSlot::sourceHeading, u8"사이드체인 소스" },
    { CaptionSlot::filterHeading, u8"필터" },
    { CaptionSlot::soloHeading, u8"솔로" },
    { CaptionSlot::gainCaption, u8"게인" },
    { CaptionSlot::self, u8"셀프" },
    { CaptionSlot::extBus, u8"외부/버스" },
    { CaptionSlot::filterBypass, u8"바이패스" },
    { CaptionSlot::theme, u8"테마" },
    { CaptionSlot::density, u8"밀도" },
    { CaptionSlot::buffer, u8"버퍼" },
    { CaptionSlot::faderOpacity, u8"페이더 투명도" },
    { CaptionSlot::manual, u8"매뉴얼" },
    { CaptionSlot::forum, u8"포럼" },
    { CaptionSlot::advancedOnly, u8"고급 전용" },
    { CaptionSlot::presets, u8"프리셋" },
    { CaptionSlot::load, u8"로드" },
    { CaptionSlot::save, u8"저장" },
    { CaptionSlot::update, u8"업데이트" },
    { CaptionSlot::deletePreset, u8"삭제" },
    { CaptionSlot::aGainLinear, u8"A-게인" },
    { CaptionSlot::aGainSaturation, u8"새츄레이션" },
    { CaptionSlot::aGainOverdrive, u8"오버드라이브" },
};

} // namespace

// The argument order is part of the contract with Translation: labels first, then hints, then
// captions. The three arrays have different element types, SlotText over LabelSlot, HintSlot and
// CaptionSlot, which keeps the kinds of text apart even though the strings look alike. The
// definition has to follow the arrays because their names must be declared before use. Being
// const, the object offers no way to patch a text at run time, so wording changes are made in the
// tables and need a rebuild. Constant initialization also means that reading it from several
// threads needs no first-use guard.
constinit const Translation koreanTexts { labels, hints, captions };

} // namespace fendracor
