#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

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

constexpr SlotText<HintSlot> hints[] {
    { HintSlot::language, u8"LANGUAGE" },
};

} // namespace

constinit const Translation koreanTexts { labels, hints };

} // namespace fendracor
