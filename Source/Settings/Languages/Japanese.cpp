/*
 * Supplies the Japanese wording of the plugin's interface as constant data, with no function of
 * its own. Three tables in an unnamed namespace pair a slot enumerator with UTF-8 text: short
 * control labels, longer help texts, and captions for panels such as the sidechain and preset
 * ones. They come together in japaneseTexts, the one object here that can be named from outside,
 * which takes them in the order labels, hints, captions and so has to be defined after them. The
 * tables are fixed at compile time, so there is no setup call to make before use and no changing
 * state to guard.
 */
#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

// The text is not a unique key: 出力 serves both outputGain and outputMeter, ホールド both hold and
// detectionName, and アンビエンス three slots, so a slot can't be found back from its wording. Changing
// one of these means checking its twins. Lengths in bytes differ from lengths on screen, since
// kana and kanji take three bytes each in UTF-8: ホールド is 4 characters but 12 bytes before the
// terminator. ownershipNotice is the one label with line breaks, three paragraphs split by blank
// lines, so it needs a multi-line area. The 3000ms in peakHoldTitle is plain text and doesn't
// follow any setting.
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
    { LabelSlot::ownershipNotice,
      u8"Fendracor © 2026 QUENTARO LAB. 無断転載を禁じます。\n\n"
      u8"コード、信号処理、インターフェース、画像、プリセット、文章は著作権で保護されています。\n\n"
      u8"ライセンスの条件に従って使用できます。それ以外の複製や配布にはQUENTARO LABの許可が必要です。" },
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

// Adjacent literals join with nothing between them, so the line breaks shown to the user are just
// the \n escapes, not the source layout. A piece without its \n runs into the next bullet, and a
// comma placed between two pieces would start another initializer instead of continuing the text.
// The longer hints run title, colon, summary, blank line, then bullets, often with a closing tip.
// The wording leans on the other tables: リニア, サチュレーション and オーバードライブ repeat the mode labels, while
// セルフ and 外部/バス repeat the source captions. Rename a term there and the help must change too, or
// users will look for a control that no longer has that name.
constexpr SlotText<HintSlot> hints[] {
    { HintSlot::inputGain, u8"入力ゲイン: Fendracorのダイナミクスエンジンに入る信号のヘッドルームを設定します。" },
    { HintSlot::threshold, u8"スレッショルド: ゲートが動作する基準点を設定します。\n\n"
                           u8"機能:\n"
                           u8"- 信号レベルに応じてゲートが開くタイミングを決めます\n"
                           u8"- スレッショルドを超えたとき: ゲートが開きます\n"
                           u8"- スレッショルド未満のとき: ゲートは閉じたままです\n"
                           u8"- ゲートのトリガーポイントを調整します" },
    { HintSlot::range, u8"レンジ: ゲートが閉じたときの減衰量を調整します。\n\n"
                       u8"機能:\n"
                       u8"- フェーダーの最低位置を0 dBから-75 dBの間で設定します\n"
                       u8"- 0 dBでは減衰しないため、下げると効果が聞こえます\n"
                       u8"- -12 dB前後なら、かぶりを自然に抑えられます\n"
                       u8"- -75 dBでは音の合間がほぼ無音になります" },
    { HintSlot::attack, u8"アタック: トリガーされたゲートが開く速さを調整します。\n\n"
                        u8"機能:\n"
                        u8"- レンジから0 dBまで上がる時間です(0.1～50 ms)\n"
                        u8"- 短くするとドラムのトランジェントが残ります\n"
                        u8"- 長くするとフェードインし、ベースのクリックを防げます\n"
                        u8"- この間、アクセントが信号を持ち上げます" },
    { HintSlot::hold, u8"ホールド: リリースの開始を一定時間遅らせます。\n\n"
                      u8"機能:\n"
                      u8"- アタックの終了から最大500 ms、ゲートを開いたままにします\n"
                      u8"- レベルに関係なく、設定した時間だけ続きます\n"
                      u8"- その後もスレッショルドを超えていれば再びアタックします\n"
                      u8"- 0 msではレベルが下がるまで開きます(ヒステリシス参照)" },
    { HintSlot::release, u8"リリース: ホールド終了後にゲートが閉じる速さを調整します。\n\n"
                         u8"機能:\n"
                         u8"- 0 dBからレンジまで下がる時間です(1～1500 ms)\n"
                         u8"- 短いとタイトに切れ、長いと自然な余韻が残ります\n"
                         u8"- 途中でスレッショルドを超えると再びアタックします" },
    { HintSlot::knee, u8"KNEE: 検出の基準点をずらしてゲートの動作タイミングを調整します。\n\n"
                      u8"機能:\n"
                      u8"- 検出のタイミングを早めます\n"
                      u8"- スレッショルドよりKNEEの分だけ低いレベルで検出します\n"
                      u8"- スレッショルドを下げるのと同じ効果です\n"
                      u8"- ホールド区間の前にゲートが開いている時間を調整できます\n"
                      u8"- 信号がスレッショルドを超えている時間を調整します" },
    { HintSlot::aGain, u8"A-ゲイン: スレッショルドを超えた信号のゲインを調整します。\n\n"
                       u8"コア機能: スレッショルドを超えた信号のレベルを調整します\n"
                       u8"- ゲインはゲートが開ききっている間だけかかります\n\n"
                       u8"利用可能なモード:\n"
                       u8"- リニア: 色付けのないクリーンなゲイン調整\n"
                       u8"- サチュレーション: 穏やかな倍音と温かみ。ボーカルやギターに\n"
                       u8"- オーバードライブ: 強い倍音と荒々しさ。ドラムやベースに" },
    { HintSlot::saturation, u8"サチュレーション: 信号に倍音の色付けを加えます。" },
    { HintSlot::overdrive, u8"オーバードライブ: 倍音を強調してアグレッシブな音色にします。" },
    { HintSlot::ambience, u8"アンビエンス: ゲートの切れ際に短く自然なリバーブを加えます。\n\n"
                          u8"機能:\n"
                          u8"- ゲートの後にかかるため、閉じた後も残響が続きます\n"
                          u8"- リストでOFF、小さい部屋(S)、中くらいの部屋(M)を選びます\n"
                          u8"- ノブでリバーブのレベルを設定します" },
    { HintSlot::oversampling, u8"オーバーサンプリング: 内部処理の解像度を高めます。\n\n"
                              u8"- 2×、4×モードを選択できます\n"
                              u8"- このバージョンは常にホストのサンプルレートで処理します\n"
                              u8"- どのモードでも音とレイテンシーは変わりません\n\n"
                              u8"デザインインサイト: 解像度はプロジェクトのレートで上げられます。" },
    { HintSlot::faderTrace, u8"フェーダートレース: 内部フェーダーの動きをリアルタイムで表示します。\n\n"
                            u8"- 波形の上の線がフェーダーの位置です\n"
                            u8"- ゲートが開くと上がり、閉じると下がります\n"
                            u8"- 線の傾きがアタックとリリースです\n\n"
                            u8"デザインインサイト: 波形と比べると、削られる部分がわかります。" },
    { HintSlot::accent, u8"アクセント: アタックの間だけゲインを持ち上げます。\n\n"
                        u8"- アタック中に最大12 dBを加えます\n"
                        u8"- アタックが長いほどブーストも長く続きます\n"
                        u8"- ピークは0 dBFSでクリップするため余裕を残してください\n\n"
                        u8"デザインインサイト: 数dBでドラムのパンチを取り戻せます。" },
    { HintSlot::hysteresis, u8"ヒステリシス: フェーダーの上昇と下降に別々の基準レベルを設けます。\n\n"
                            u8"- 閉じるレベルを開くレベルより最大20 dB低くします\n"
                            u8"- スレッショルド付近でのゲートのばたつきを防ぎます\n"
                            u8"- ホールドが0 msのときだけ働きます\n\n"
                            u8"デザインインサイト: ホールド0 msでは時間ではなくレベルで閉じます。" },
    { HintSlot::sCurve, u8"S-カーブ: アタックとリリースのカーブの形を調整します。\n\n"
                        u8"- 0ではフェーダーがdB単位で一定の速さで動きます\n"
                        u8"- プラスでは動き始めと終わりが緩やかになります\n"
                        u8"- マイナスでは始めと終わりが速く、中間が遅くなります\n\n"
                        u8"デザインインサイト: 動きの長さは変えずに質感を変えます。" },
    { HintSlot::outputGain, u8"出力ゲイン: 内部フェーダー処理後の最終出力レベルを調整します。\n\n"
                            u8"- 出力を最大24 dB上げ下げします\n"
                            u8"- ゲートが開くタイミングには影響しません\n"
                            u8"- ピークは0 dBFSでクリップします。メーターで確認してください\n\n"
                            u8"デザインインサイト: 入力ゲインやA-ゲインによる音量差を補えます。" },
    { HintSlot::detectionMode, u8"検出モード: フェーダーを動かすための分析方法を選択します。\n\n"
                               u8"利用可能なモード:\n"
                               u8"- 1 Sample: 最速の即時検出。トランジェントをすべて保持\n"
                               u8"- 40 Sample: わずかに滑らかな高速検出。多くの素材に\n"
                               u8"- RMS (5ms): 滑らかで自然な反応。ボーカルや楽器に\n"
                               u8"- RMS (10ms): とても滑らかで音楽的な反応。持続音に\n"
                               u8"- RMS (30ms): 最も滑らかで遅い反応。アンビエントに\n\n"
                               u8"- ピーク、RMS、40 Sampleの各モード\n"
                               u8"- 信号の特性に合わせて選びます\n"
                               u8"- 波形表示ではなくフェーダーの動作に影響します\n\n"
                               u8"デザインインサイト: 信号の種類ごとに最適な反応を選べます。" },
    { HintSlot::sidechainSource, u8"サイドチェーンソース: 内部フェーダーを制御する信号を選択します。\n\n"
                                 u8"- セルフ: メイン入力でゲートを開きます\n"
                                 u8"- 外部/バス: サイドチェーン入力でゲートを開きます\n"
                                 u8"- 外部/バスで信号がない場合はトリガーされません\n\n"
                                 u8"デザインインサイト: 外部キーなら別トラックのリズムで刻めます。" },
    { HintSlot::sidechainGain, u8"サイドチェーンゲイン: サイドチェーン信号のレベルを調整します。\n\n"
                               u8"- スレッショルドと比べる前にキー信号を上げ下げします\n"
                               u8"- セルフと外部/バスの両方に適用されます\n"
                               u8"- オーディオ自体のレベルは変わりません\n\n"
                               u8"デザインインサイト: キー信号が弱いときはここで持ち上げます。" },
    { HintSlot::sidechainFilter, u8"サイドチェーンフィルター: 特定の周波数にフェーダーを反応させます。\n\n"
                                 u8"- HPFは遅く低い成分への反応を抑えます\n"
                                 u8"- LPFは速く高い成分への反応を抑えます\n"
                                 u8"- キー信号だけにかかり、オーディオ自体にはかかりません\n\n"
                                 u8"デザインインサイト: 設定後はスレッショルドを確認し直しましょう。" },
    { HintSlot::bypass, u8"バイパス: 表示を続けたままオーディオ処理をバイパスします。\n\n"
                        u8"- ゲート、A-ゲイン、アクセント、アンビエンスを通しません\n"
                        u8"- 入力ゲインと出力ゲインは引き続きかかります\n"
                        u8"- 検出、メーター、フェーダートレースは動き続けます\n\n"
                        u8"デザインインサイト: 原音を聴きながらゲートの動きを確認できます。" },
    { HintSlot::freeze, u8"フリーズモード: 波形の動きを止めてフェーダーを詳しく分析します。\n\n"
                        u8"- フェーダートレースを静止させます\n"
                        u8"- オーディオはそのまま処理されます\n"
                        u8"- オフにすると再び信号を追います\n\n"
                        u8"デザインインサイト: 流れて見えない細部も、止めれば見えます。" },
    { HintSlot::focus, u8"フォーカスモード: 内部フェーダーの動作を詳しく分析します。\n\n"
                       u8"- トレースを止め、エンベロープに5つのハンドルを表示します\n"
                       u8"- ドラッグでスレッショルド、レンジ、各時間、S-カーブを設定します\n"
                       u8"- 再生は続くので、変化をすぐに聴けます\n\n"
                       u8"デザインインサイト: 波形の上で直接エンベロープを作れます。" },
    { HintSlot::reverse, u8"リバースモード: 内部フェーダーの動作を反転します。\n\n"
                         u8"- スレッショルド未満ではフェーダーは0 dBのままです\n"
                         u8"- 超えるとアタックの時間でレンジまで下がります\n"
                         u8"- ホールドの後、リリースで元に戻ります\n\n"
                         u8"デザインインサイト: 外部サイドチェーンと使えばダッカーになります。" },
    { HintSlot::analyzer, u8"アナライザー: 信号と内部フェーダーの動作を可視化します。\n\n"
                          u8"- スペクトログラムは出力の周波数の時間変化を示します\n"
                          u8"- 暗い帯はゲートが閉じていた区間です\n"
                          u8"- もう一度クリックすると閉じます\n\n"
                          u8"デザインインサイト: 音の合間に何が残っているか確認できます。" },
    { HintSlot::sidechain, u8"サイドチェーン: 内部フェーダーの検出を細かく制御します。\n\n"
                           u8"- キー信号をメイン入力かサイドチェーン入力から選びます\n"
                           u8"- ハイパスとローパスのフィルターでキー信号を整えます\n"
                           u8"- サイドチェーンゲインでキーのレベルを設定します\n\n"
                           u8"デザインインサイト: キーがきれいなほど誤トリガーが減ります。" },
    { HintSlot::utility, u8"ユーティリティ: 高度なツールと設定を開きます。\n\n"
                         u8"- カラーテーマを選びます\n"
                         u8"- 波形の密度とバッファサイズを設定します\n"
                         u8"- フェーダートレースの不透明度を設定します\n"
                         u8"- マニュアル、YouTubeチャンネル、フォーラムを開きます" },
    { HintSlot::language, u8"言語\n\n"
                          u8"英語、韓国語、日本語、中国語、スペイン語、フランス語に対応" },
    { HintSlot::presetManager, u8"プリセットマネージャー: 内部フェーダーの設定を整理します。\n\n"
                               u8"- ファクトリープリセットから始められます\n"
                               u8"- 自分の設定をユーザープリセットとして保存できます\n"
                               u8"- 矢印ボタンでプリセットを順に切り替えます\n"
                               u8"- AとBで2つの設定を比較します" },
    { HintSlot::hint, u8"ヒント: 各コントロールのヘルプを表示します。\n\n"
                      u8"- コントロールにポインターを合わせると表示されます\n"
                      u8"- ポインターを離すと消えます\n"
                      u8"- 選択中の言語で表示されます\n"
                      u8"- もう一度クリックするとオフになります" },
    { HintSlot::info, u8"情報: プラグインと開発元の情報を表示します。\n\n"
                      u8"- 使用中のバージョン\n"
                      u8"- プラグインの種類\n"
                      u8"- 主な機能\n"
                      u8"- 表示機能" },
    { HintSlot::manual, u8"マニュアル: 詳しい説明が載ったユーザーマニュアルを開きます。\n\n"
                        u8"- ウェブブラウザーで開きます\n"
                        u8"- インターネット接続が必要です\n"
                        u8"- 読んでいる間もプラグインは動作します\n"
                        u8"- すぐに知りたいときはヒントが便利です" },
    { HintSlot::advancedOnly, u8"上級者のみ: 高度な機能をすべて表示します。\n\n"
                              u8"- 基本モードで無効になるコントロールを使えるようにします\n"
                              u8"- Fendracorのすべてのインスタンスに適用されます\n"
                              u8"- 次に開いたときも設定が保たれます\n"
                              u8"- オフにすると基本モードに戻ります" },
    { HintSlot::timeSpanControl, u8"タイムスパン: 詳しく分析するために表示する時間の幅を調整します。\n\n"
                                 u8"- Ctrl+マウスホイールで拡大・縮小します\n"
                                 u8"- ダブルクリックでリセットします\n"
                                 u8"- 波形とFFT表示の両方に適用されます\n"
                                 u8"- フェーダーの細かな分析に便利です" },
    { HintSlot::fftDisplay, u8"FFT表示: 周波数成分とフェーダーの効果を分析します。\n\n"
                            u8"- 周波数は左端の20 Hzから右端の22 kHzまでです\n"
                            u8"- 最新の音が一番下に表示されます\n"
                            u8"- 明るさはレベルを表します\n"
                            u8"- 波形と同じ時間の幅を表示します" },
    { HintSlot::faderOpacity, u8"フェーダー不透明度: フェーダートレースの不透明度を調整します。" },
    { HintSlot::density, u8"密度: 表示される要素の密度を調整します。" },
    { HintSlot::buffer, u8"バッファ: 処理に使うバッファサイズを調整します。" },
    { HintSlot::videoChannel, u8"YOUTUBE: FendracorのYouTubeチャンネルを開きます。" },
    { HintSlot::forum, u8"フォーラム: Fendracorのコミュニティフォーラムを開きます。" },
    { HintSlot::detectionPeak, u8"ピーク検出: 信号分析のためのピーク検出モードです。" },
    { HintSlot::aGainKnob, u8"A-ゲイン: ゲインを調整し、サチュレーションかオーバードライブを選んで音色を作ります。" },
    { HintSlot::presetHint, u8"プリセットのヒント: プリセットのヘルプを表示します。" },
    { HintSlot::peakHoldLevel, u8"ピークホールドレベル: ホールドされたピークレベルを表示します。" },
    { HintSlot::durationOverThreshold, u8"スレッショルド超過時間: 信号がスレッショルドを超えていた時間を表示します。" },
    { HintSlot::slotA, u8"Aスロット: プリセット比較用のAスロットに切り替えます。クリックで有効になります。" },
    { HintSlot::slotB, u8"Bスロット: プリセット比較用のBスロットに切り替えます。クリックで有効になります。" },
    { HintSlot::undo, u8"元に戻す: 直前のパラメーター操作を取り消し、前の状態に戻します。" },
    { HintSlot::save, u8"保存: 現在の設定を選択中のプリセットに保存します。" },
    { HintSlot::deletePreset, u8"削除: 選択中のプリセットを削除します。" },
    { HintSlot::defaultPreset, u8"デフォルト: デフォルトのファクトリープリセットを読み込みます。" },
    { HintSlot::previousPreset, u8"前へ: 現在のカテゴリーの前のプリセットを読み込みます。" },
    { HintSlot::nextPreset, u8"次へ: 現在のカテゴリーの次のプリセットを読み込みます。" },
    { HintSlot::detectionValue, u8"検出値: 現在の検出信号のレベルを表示します。" },
};

// CaptionSlot is a separate key type from LabelSlot, even where enumerator names coincide, and the
// wording is kept separately. load reads ロード here but 読み込み among the labels, and advancedOnly
// reads アドバンスド専用 here but 上級者のみ there, so an edit in one table doesn't reach the other.
// aGainLinear shows the control's own name, A-ゲイン, while the two other A-gain captions show the
// name of their mode. The array length is deduced from the rows, so adding a caption needs no
// count to be updated, but the enumerator it uses must already exist in CaptionSlot.
constexpr SlotText<CaptionSlot> captions[] {
    { CaptionSlot::sourceHeading, u8"サイドチェーンソース" },
    { CaptionSlot::filterHeading, u8"フィルター" },
    { CaptionSlot::soloHeading, u8"ソロ" },
    { CaptionSlot::gainCaption, u8"ゲイン" },
    { CaptionSlot::self, u8"セルフ" },
    { CaptionSlot::extBus, u8"外部/バス" },
    { CaptionSlot::filterBypass, u8"バイパス" },
    { CaptionSlot::theme, u8"テーマ" },
    { CaptionSlot::density, u8"密度" },
    { CaptionSlot::buffer, u8"バッファ" },
    { CaptionSlot::faderOpacity, u8"フェーダー不透明度" },
    { CaptionSlot::manual, u8"マニュアル" },
    { CaptionSlot::forum, u8"フォーラム" },
    { CaptionSlot::advancedOnly, u8"アドバンスド専用" },
    { CaptionSlot::presets, u8"プリセット" },
    { CaptionSlot::load, u8"ロード" },
    { CaptionSlot::save, u8"保存" },
    { CaptionSlot::update, u8"更新" },
    { CaptionSlot::deletePreset, u8"削除" },
    { CaptionSlot::aGainLinear, u8"A-ゲイン" },
    { CaptionSlot::aGainSaturation, u8"サチュレーション" },
    { CaptionSlot::aGainOverdrive, u8"オーバードライブ" },
};

} // namespace

// constinit makes compilation fail if this object can't be initialized with constants, so code
// running during start-up in another source file can't meet it half built. It doesn't imply const,
// which is why both words are there. A const object at namespace scope has internal linkage by
// default, so code elsewhere can link to this one only when an extern declaration of it is in view
// before this definition. It stands outside the unnamed namespace for the same reason. The three
// arrays have static storage duration, so pointers or views into them stay valid for the whole run
// of the program.
constinit const Translation japaneseTexts { labels, hints, captions };

} // namespace fendracor
