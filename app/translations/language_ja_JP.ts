<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>増やす(&amp;I)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>減らす(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色相(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>彩度(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>明度(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>赤(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>緑(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>青(&amp;U):</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>アルファチャンネル(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>HTML(&amp;H):</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>基本色(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>カスタム色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>カスタム色に追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>画面から色を取得(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>親ディレクトリ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新しいフォルダーの作成</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>一覧表示</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細表示</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>隠しファイルを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダー(&amp;N)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ディレクトリ:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近使った場所</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>すべてはい(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>すべていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>リンクの場所をコピー(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>Lumivexaline について</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>プリンターに接続</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>カット平面を設定</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>サポートを編集</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>ファイル一覧</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>SVG オプション</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>穴のオプション</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>シェル抽出のオプション</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>位置を設定</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>回転を設定</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>新しい材料を保存</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>新しいプロファイルを保存</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>寸法を設定</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>読み込むファイルを選択</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>機種を選択</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>ファイルの保存先を選択</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>サポートのオプション</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>視点を設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>ファイルを読み込む...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>すべて保存...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>選択項目を保存...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>最近使ったファイルを消去</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>元に戻す履歴を消去</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>浮いたサポートを選択</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>すべて自動配置</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>モデルを反転</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 反転</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 反転</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 反転</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>モデルを修復</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>排出穴</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>シェル抽出</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>多段積み重ね</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視投影</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>平行投影</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>ホーム視点</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>上面図</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>底面図</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左側面図</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右側面図</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>正面図</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>背面図</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>モデルの輪郭を表示</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>モデルのスライス輪郭を表示</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>急なオーバーハングを表示</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>サポートポイントのみ表示</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>有効/無効</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>オーバーハングしきい値を設定</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>ヘルプの目次</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>初回起動ウィザード</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>モデル共有</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>プラットフォームに配置</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>個別にプラットフォームに配置</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>インチ-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;インチ</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>カット開始</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>右エクストルーダーを使用</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>左エクストルーダーを使用</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>モデル選択</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>自動サポート</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>サポートを消去</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>穴を分割</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>穴を消去</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>レイヤー操作</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>ブラケットのオプション</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>支柱を消去</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>追加/削除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>モデルを修復</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>新規として保存</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>その他のオプション &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>モデルを中央に配置</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>高いモデルを中央に配置</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>X 側</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Y 側</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>マウスで描画</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>X 平面</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Y 平面</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Z 平面</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>パーツをその場に保持</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>予想印刷時間</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>予想材料使用量</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>ミリリットル</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>レイヤー数</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>ボトムレイヤー数</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露光時間</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>ボトム露光時間</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>プリンターの状態</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>ビジー</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>予熱中</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>原点復帰中</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>印刷の進行状況</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>印刷の操作</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>モデルをカットしています...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>穴を分割しています...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>サポート構造を生成しています...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>サポート追加の前処理をしています...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>選択したモデルのシェルを抽出しています...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>ファイルを読み込んでいます</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>ファイルを保存しています</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>印刷ファイルを転送しています...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>モデルをスライスしています...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>モデルを修復しています...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>保存しました。 </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>スライスしました。 </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>接続方法</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>プリンターを選択</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>シリアルポートを選択</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP アドレス (ポート)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>次を実行</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>スライス後に印刷</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>材料の種類</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>新しい材料の名前を入力してください</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>積層ピッチ</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>ベース時間</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>接着レイヤー</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>接着時間</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>露光移行レイヤー</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>サイズ補正</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X 補正</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y 補正</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>輪郭補正</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>インフィル</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>インフィル密度</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>シェルの厚さ</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>インフィルの厚さ</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>中空ベース</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>光強度</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>ラフト</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>ベースモード</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>面取りエッジ</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>モデルの投影</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>サポートとモデルの間隔</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>ラフトにモデル名を刻印</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>サポートの種類</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>柱状</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>プロファイルを選択</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>新しいプロファイルの名前を入力してください</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>オーバーハングしきい値</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>持ち上げ高さ</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>クロス接続</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y 字接続</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>支柱のサイズ</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>先端の直径</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>先端の角度</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>支柱の直径</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>支柱の間隔</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>ベースの直径</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>ベースの高さ</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>幹のサイズ</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>幹の直径</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>幹ベースの直径</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>幹ベースの高さ</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>先端球を有効化</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>先端球の直径</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>底部のみサポート</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>底部の厚さ</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>外側のみ</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;異なる値&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>ベース接点数</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>サポート上部</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>サポート中部</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>サポート下部</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>サポートベース</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>先端の長さ</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>底部の直径</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>プラットフォームの高さ</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>プラットフォームの厚さ</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>プラットフォームの形状</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>六角形中空</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>ソリッド</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>支柱</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>上部の直径</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>上部の高さ</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>底部の高さ</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>円柱</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>円錐台</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>直方体</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>穴の深さ</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>穴の直径</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>穴のサイズ</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>穴の方向を制限</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>穴の方向</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X 軸</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y 軸</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>差し引いたパーツを保持</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>新しいレイヤーを追加</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>現在のレイヤーを削除</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>現在のレイヤーをコピー</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>積層ピッチの追加/削除</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>積層ピッチを追加</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>積層ピッチを削除</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>新しくインポートしたモデルを自動配置</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>新しくインポートしたプロジェクトファイルを結合</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>起動後にアップデートを確認</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>SVG 描画モード</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精密</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>高速倍率</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>フィードバックの内容</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>ログファイルを送信</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>添付するファイルを選択</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>フィードバックを送信しています...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>ネットワーク接続を確認しています...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>先に機種を選択してください。機種はメニューバーの [印刷]-&gt;[機種] で変更できます。</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>モデルが選択されていません。編集するモデルを選択してください。</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>面をプラットフォームに</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>個別に回転</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>モデル間の間隔</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>背の高いモデルを中央に置く</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>均等に拡大縮小</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>サポートの生成中に問題が発生しました。</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>「持ち上げ高さ」のパラメーターが変更されました。自動サポートの前に既存のサポートを削除する必要があります。続行しますか?</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>サーバーへのアクセス中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>消去すると、これまでの操作を元に戻したりやり直したりできなくなります。元に戻す履歴を消去してもよろしいですか?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>印刷を中止しますか?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>ファイルの保存中です。中止しますか?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>スライス中です。中止しますか?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>印刷中です。中止しますか?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>プリンターとの接続を切断しますか?</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>穴のあるモデルのシェル抽出が成功すると、穴は削除されます。実行してもよろしいですか?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>ファイル %1 は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>穴の情報を持つモデルを %1 として保存すると、パーツは穴の情報なしで保存されます。実行してもよろしいですか?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>サポート付きのモデルを %1 として保存すると、再読み込み後に Lumivexaline は元のモデルとサポートを区別できなくなり、印刷品質が低下する場合があります。実行してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>材料「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>プロファイル「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>ネットワークエラー!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>接続に失敗しました!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>モデルのカット中に問題が発生しました!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 の名前の長さが 36 バイトの上限に達しています。印刷する前に名前を短くしてファイルを再読み込みしてください。</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>ファイル名が 36 バイトを超えているため、USB または Wi-Fi 接続で 3D プリンターに送信できません。名前を %1 に短縮しますか?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>印刷ファイルが印刷範囲外のため、プリンターで印刷できません。 </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>この SVG ファイルは複雑すぎるため、表示のカクつきと過剰なメモリ使用を避けるために自動的に簡略化されました。必要に応じて、SVG オプションで表示精度を変更できます。</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>無効な材料名が入力されました。</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>無効なプロファイル名が入力されました。</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>ファイルの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>STL、OBJ、3MF、SLC 以外のファイルは一度に複数開くことができません。</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>プリンターがビジーです。待機しています...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>穴の分割中に問題が発生しました!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>同じ名前の材料が既に存在します。</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>モデルにエラーが見つかりました。次の操作ができます</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>サイズ補正後にモデルが最大印刷サイズを超えます。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>このモデルはプラットフォームから外れています。プラットフォームに配置しますか?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>モデルがプラットフォームから外れています。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>ラフト追加後に高さが上限を超えます。スライスを続行してもよろしいですか?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>使用できるカット平面がありません。先にマウスで平面を描画してからカット機能を使用してください。</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>使用できるプリンターがありません。</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>ファイルが見つからないか、%1 ファイルを開くアプリケーションが見つかりません。</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>メモリ不足です!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>メモリ不足です! [編集]--[元に戻す履歴を消去] をクリックしてメモリを解放してみてください。</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>同じ名前のプロファイルが既に存在します。</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>自動サポートの前に追加済みのサポートを削除しますか?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>閉じる前にこのファイルへの変更を保存しますか?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>サポートを今このファイルに保存しますか?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>モデルを修復しました。</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>サポート追加の前処理中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>選択したモデルのシェル抽出中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>ファイル %1 を削除できませんでした。別のファイル名でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>モデルの修復中に問題が発生しました!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>ファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>シーンに何もありません。モデルを読み込んでから、もう一度 [印刷] をクリックしてください。</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>印刷ファイルの送信中に問題が発生しました!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>スライス中に問題が発生しました!</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Lumivexaline は最新バージョンです。</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Lumivexaline の新しいバージョンがあります。ダウンロードしますか?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>サポート構造の生成が完了しました。</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>前のタスクを実行中です。待機しています...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>プリンターの TF カードの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>不明なエラー!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>このグラフィックカードは古いバージョンの OpenGL にしか対応していません。OpenGL 2.1 以降に対応するようドライバーを更新することをお勧めします。</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>サポート付きのモデルでは「面をプラットフォームに」機能を使用できません。</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>シェルを抽出しました!</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>プロファイルをインポートしました!</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>プロファイルのインポートに失敗しました!</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>フィードバックのタイトルは空にできません。</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>フィードバックの内容は空にできません。</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>フィードバックのタイトルが長すぎます。%1 バイト以内にしてください。</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>フィードバックの内容が長すぎます。%1 バイト以内にしてください。</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>添付できるファイルは %1 個までです。</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>添付ファイルのサイズは %1M 以下にしてください。</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>フィードバックの送信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>貴重なご提案をありがとうございます。いただいたご提案をもとに改善を行います。</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>フィードバックの送信を中止してもよろしいですか?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>機種はメニューバーの [印刷]-&gt;[機種] で変更できます。</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>面をダブルクリックすると、その面がビルドプラットフォームに接します。</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>このオプションを選択すると、各モデルがそれぞれの中心を軸に回転します。</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>ファイル %1 はここでは開けない種類のファイルです。</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>この機種は %1 ファイルに対応していません: 印刷ファイルは %2 として書き出されます。</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>ファイル %1 にはヘッダーが示す %3 個の三角形のうち %2 個しかありません。これらだけを開きました。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>ファイル %1 には %2 個を超えるオブジェクトがあり、開ける数を超えています。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>ファイル %1 には %2 個を超える三角形があり、開ける数を超えています。</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>ファイル %1 は破損しているか、この種類のモデルファイルではありません。</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>モデルは完全には修復されていません。残り: 開いたエッジ %1 本、孤立した面 %2 枚、3 枚以上の面または向きが逆の面に共有されるエッジ %3 本。</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>アップデートサーバーが設定されていないため、アップデートを確認できません。</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>フィードバック用のメールアカウントが設定されていないため、フィードバックを送信できません。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>ファイル %1 には %2 個を超えるエントリが含まれており、開ける数を超えています。</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>ファイル %1 には面がありません。どの面も面積を持たないため、表示や印刷するものがありません。</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>ファイル %1 には %2 バイトを超える部分が含まれており、開ける大きさを超えています。</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>ファイル %1 には %2 文字を超えるテキストまたはタグが含まれており、開ける長さを超えています。</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>ファイル %1 は検査できる範囲の外にあります。頂点が原点から %2 mm より離れているため、モデルが閉じているかどうかは分かりません。</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>ファイル %1 は部品の中に部品を %2 階層を超えて入れ子にしており、開ける深さを超えています。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>ファイル %1 にはモデル以外に %2 文字を超える内容が含まれており、開ける量を超えています。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>ファイル %1 には %2 個を超える頂点があり、三角形が使える数を超えています。このファイルは開きません。</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>ファイル %1 はモデルを表示できる座標の範囲の外に配置しています。このファイルは開きません。</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>ファイル %1 には、その形式で許可されていない文書型宣言が含まれています。このファイルは開きません。</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>ファイル %1 は UTF-8 または UTF-16 以外のエンコーディングで書かれています。このファイルは開きません。</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>ファイル %1 を読み込めませんでした: 一時フォルダー %2 に読み込み用のコピーを置けません (%3)。</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>ファイル %1 は大きすぎて読み込めません: 読み込むとモデルが %2 バイトを超えます。このファイルは開きません。</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>一時ファイル %1 を書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>スタンダード グレー</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>スタンダード ホワイト</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>タフ グレー</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>スタンダード ブラック</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>スタンダード クリア</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>スタンダード ベージュ</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>スタンダード ブルー</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>高精細 グレー</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>高精細 ホワイト</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>水洗い グレー</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>水洗い ホワイト</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>水洗い ブラック</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>フレキシブル ブラック</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>キャスタブル ワックス</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>キャスタブル グリーン</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>エラスティック クリア</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>歯科模型 ベージュ</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>歯科模型 グレー</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>歯科歯肉 ピンク</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>歯科トレー ブルー</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>歯科ガイド クリア</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>歯科鋳造 オレンジ</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>ABS ライク グレー</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>ABS ライク ホワイト</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>ABS ライク ブラック</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>高耐熱 アンバー</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>ジュエリー鋳造 レッド</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>ジュエリー鋳造 パープル</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>エンジニアリング タフ ホワイト</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>エンジニアリング 高耐久 グレー</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>植物由来 グリーン</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>植物由来 ベージュ</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>スキントーン</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>ユニバーサル グレー</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>ユニバーサル ホワイト</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>ユニバーサル ブラック</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>ユニバーサル クリア</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>ユニバーサル ブルー</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>ユニバーサル レッド</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>ユニバーサル イエロー</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>ユニバーサル グリーン</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>ラピッド グレー</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>ラピッド ホワイト</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>タフ ブラック</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>精密 グレー</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>精密 ベージュ</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>精密 クリア</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[カスタム材料]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>マージン</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>歯科模型 ベージュ</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>歯科模型 グレー</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>キャスタブル ワックス</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>キャスタブル グリーン</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>高精細 グレー</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>タフ グレー</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>ジュエリー鋳造 レッド</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>ジュエリー鋳造 パープル</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>カット後、新しいモデルは元の位置に残り、
自動的に移動しなくなります。</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>サポートされていないファイル形式</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Ctrl キーを押しながらマウスの左ボタンでドラッグすると、クロス接続または斜めサポートを追加します。</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Ctrl キーを押しながらマウスの左ボタンで範囲を選択すると、その範囲のサポートを削除します。</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>マウスの左クリックで編集するサポートを選択し (Ctrl キーで複数選択)、
右クリックで選択したサポートを編集します。</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>選択したモデルに対してのみ自動サポートまたはサポートの消去を行います。</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>モデル表面のサポートを生成する領域を決めます。
値が大きいほど、垂直方向に対する角度が小さい
モデル表面にはサポートが追加されません。</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>サポートとモデルの接触部分の直径です。直径が大きいほど
サポートは強くなりますが、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>先端の斜面と垂直方向の間の角度です。角度が小さいほど
先端は長くなります。</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>サポート支柱の直径です。直径が大きいほどサポートは
強くなりますが、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>底部支柱の直径です。ベースの直径が大きいほどサポートがビルドプレートに
付きやすくなりますが、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>太い部分の下にあるサポートの高さです。ベースが高いほど
サポートの底部は強くなりますが、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>支柱同士の間隔です。値が小さいほど支柱が密になります。</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>モデルを入力した持ち上げ高さまで持ち上げてから、自動サポートを生成します。
0 の場合、モデルの位置は変わりません。</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>隣接するサポートを斜めの棒でつなぎ、より強く安定させます。</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>一部のサポートポイントを近くの 2 本のサポートにつなぎ、独立した
サポートをなくします。内部サポートが減り、レジンを節約できます。</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>サポートがモデルに接する先端に球を追加し、
サポートとモデルの接続をより強固にします。</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>球の直径が大きいほどサポートとモデルの接続は強固になりますが、
印刷後に球付きサポートを取り外しにくくなります。</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>モデルの底部にのみ自動でサポートを生成します。</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>モデルのどの部分を底部とみなすか、つまりどの厚さの
範囲に自動サポートを生成するかを決めます。</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>ビルドプレートに接するサポートのみを生成します。</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>先端の斜面の長さです。</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>内部サポートの底部の接点数です。</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>指定した Z 軸の高さで可変積層ピッチと比率を設定します。いずれも、モデルの
積層ピッチ欄を右クリックして可変積層ピッチを追加または削除することで変更できます。</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>基本積層ピッチに対する可変積層ピッチの比率を設定します。
基本積層ピッチはエキスパートモードのダイアログで設定します。</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>指定したモデルの高さに可変積層ピッチと比率の設定を追加します。</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>指定したモデルの高さの可変積層ピッチと比率の設定を削除します。</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</translation>
    </message>
</context>
</TS>
