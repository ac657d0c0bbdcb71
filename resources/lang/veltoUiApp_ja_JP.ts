<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00003</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>このユーザーにスピーカーの使用を許可する</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>このユーザーはスピーカーのシリアルポートを開くことができません。また、このコンピューターにはそれを許可できる補助プログラムがインストールされていません。ターミナルで次のいずれかを行ってから、「再確認」を選んでください。</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>ソースフォルダーからスピーカーのアクセスルールをインストールし（sudo がパスワードを尋ねます）、スピーカーを取り外してもう一度接続してください：</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>または、このユーザーをグループ「dialout」に追加し、ログアウトしてもう一度ログインしてください：</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>スピーカーのシリアルポートはまだこのユーザーを拒否しています。上のいずれかのコマンドを実行してから、「再確認」を選んでください。</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>アクセスルールをインストールするコマンド</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>このユーザーをグループ dialout に追加するコマンド</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>アクセスルールをインストールするコマンドをコピー</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>このユーザーをグループ dialout に追加するコマンドをコピー</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>コマンドをコピーしました。</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>手動で接続するには、以下に IP ネットワーク設定を入力してください。</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP：</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>IP アドレスを自動的に取得</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>固定 IP アドレスを使用</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP アドレス：</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>サブネットマスク：</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>ゲートウェイ IP：</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1：</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>形式が正しくありません</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2：</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>プロキシサーバー：</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>プロキシポート：</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>192.168.1.20 のようなアドレスを入力してください</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>255.255.255.0 のようなサブネットマスクを入力してください</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>これはネットワーク自体のアドレスです</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>これはネットワークのブロードキャストアドレスです</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>ゲートウェイは同じサブネット内にある必要があります</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>ゲートウェイをスピーカー自身のアドレスにすることはできません</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>http:// や空白を含めずにサーバー名またはアドレスを入力してください</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>1～65535 のポートを入力してください</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>送信内容：IP の自動割り当て（DHCP）</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>送信内容：IP %1、マスク %2、ゲートウェイ %3、DNS %4、%5、プロキシ %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>この問題を解決するには、Halvex Tavrin Air をコンピューターから取り外してから、Tavrin Air の電源プラグを抜いてください。バッテリーを装着している場合は、バッテリーを取り外してから再度取り付けてください。
次に、このアプリケーションを終了して再起動し、画面の指示に従ってスピーカーをセットアップしてください。 </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>エラーが発生しました</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>電源を接続してください</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>続行するには、付属の電源アダプターを使用してスピーカーを AC 電源に接続してください。</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>スピーカーが見つかりません。スピーカーを USB で接続するか、--port でポートを指定してください。</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>複数のスピーカーが接続されています。--serial または --port で 1 台を選んでください：</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>スピーカーが応答しません。取り外して再度接続し、もう一度お試しください。</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>ポート %1 を開けません：%2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>無効な値：%1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>ネットワーク %1 が見つかりません。非公開ネットワークには --security を指定してください。</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>%1 に接続しました。</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>スピーカーは %1 に接続できませんでした。パスワードを確認してください。</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>スピーカーのソフトウェアは最新です。</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>スピーカーのソフトウェアをアップデートしました。</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>アップデートに失敗しました。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>パスワードはコマンドラインでは受け付けません。--passphrase-file ファイル または --passphrase-stdin を使用してください。</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>次のスピーカーを待っています…（Ctrl+C で終了）</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>%1 に接続中…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>アップデートをダウンロード中… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>アップデートをインストール中… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>設定を送信しました。接続は待ちません。</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>原因は不明です。</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>ポートがなくなりました。スピーカーを接続し直してください。</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>このユーザーはポートを使用できません。Tavrin Air Wi-Fi セットアップアプリケーションでシリアルポートアクセスルールをインストールするか、管理者に相談してください。</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>別のプログラムがポートを使用しています（%1）。そのプログラムを終了して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>残っているロックファイルがポートをふさいでいます。コンピューターを再起動するか、管理者にロックファイルの削除を依頼してください。</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>ポートはこのコンピューターの別のユーザーのものになっています。スピーカーを取り外してから接続し直すか、そのユーザーにログアウトを依頼してください。</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>コンピューターがスピーカーのシリアルポートを設定していません。USB シリアルドライバーを確認するよう管理者に依頼してください。</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>別のドライバーがスピーカーを使用しています。スピーカーを使っている可能性のあるプログラムを終了してから、スピーカーを取り外して接続し直してください。</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>別のプログラムがポートを使用しています。そのプログラムを終了して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>製品 ID</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>プロトコルバージョン</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>アップデート中</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>オーディオモジュール</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>低下</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>正常</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>はい</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>未接続</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>未準備</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>信号強度</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>バー</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>暗号化方式</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>パスワードファイル %1 はあなた専用ではありません。別のユーザーの所有であるか、他のユーザーが読み取れます。何も送信されていません。自分の所有にして非公開にし（chmod 600 %1）、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>使い方：%1 [オプション] コマンド</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>USB で接続した Tavrin Air スピーカーを、ウィンドウなしでセットアップします。</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>コマンド：</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>見つかった各スピーカーの識別情報と状態</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>スピーカーから見える Wi-Fi ネットワーク</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>スピーカーを Wi-Fi ネットワークに接続</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>スピーカーのソフトウェアをアップデート</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>%1 コマンドのオプション：</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>USB の識別情報にかかわらず、%1 にあるスピーカーを使用します（複数指定可）。</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>このシリアル番号のスピーカーを使用します。</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>標準出力に JSON ドキュメントを 1 つ出力します。</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>スピーカーが接続されるまで待つ秒数（既定値 10）。</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>ネットワークの名前。</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>セキュリティの種類：none、wep、wpa または wpa2（既定値：スキャン結果のとおり）。</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>暗号化方式：aes または tkip（既定値：スキャン結果のとおり、それ以外は wpa2 なら aes、wpa なら tkip）。</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>パスワードまたは WEP キーを %1 から読み込みます。</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>パスワードまたは WEP キーを標準入力から読み込みます。</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>スピーカーの新しい名前。{serial} と {n} は置き換えられます。</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>固定 IP アドレス（--mask と --gateway が必要）。</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>サブネットマスク。</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>ゲートウェイのアドレス。</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>1 番目の DNS サーバー。</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>2 番目の DNS サーバー。</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>プロキシサーバー。</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>スピーカーがネットワークに接続するまで待つ秒数（既定値 180）。</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>スピーカーがネットワークに接続するのを待ちません。</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Ctrl+C を押すまで、スピーカーを 1 台ずつ続けてセットアップします。</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>パスワードやキーを引数として受け付けることはありません。--passphrase-file または --passphrase-stdin を使用してください。</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>終了コード：</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>使い方の誤り</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>スピーカーなし</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>スピーカーが応答しないか、接続が失われた</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>ネットワークへの接続に失敗（タイムアウト、パスワードの誤り）</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>アップデートに失敗</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>無効な入力</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>ポートにアクセスできない</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>中断（Ctrl+C）</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>終了要求（SIGTERM）</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>暗号化方式</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>ホスト:ポート</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>コマンドを 1 つ指定してください：%1、%2、%3 または %4。</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>不明なコマンド：%1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 には秒数を指定してください。</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 は %2 コマンドのオプションです。</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>%1 コマンドには %2 が必要です。</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 に指定できるのは none、wep、wpa または wpa2 です。</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 に指定できるのは aes または tkip です。</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>%1 と %2 はどちらか一方だけを指定してください。</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1、%2、%3、%4 には %5 が必要です。</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 には %2 と %3 が必要です。</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 には %2 を指定してください。</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 はスピーカーが接続されるたびに 1 台ずつ処理します。%2 を外してください。</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>不明なオプション：%1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>%1 の後に値がありません。</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>%1 の後に予期しない値があります。</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>このコンピューターが接続している Wi-Fi ネットワークを、スピーカーから見えるセキュリティで使用します。</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>このコンピューターの Wi-Fi ネットワークの保存済みパスワードを NetworkManager から取得します。入力を求めることはありません。</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>このコンピューターのネットワーク</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>このコンピューターは 5 GHz の %1 に接続しています。スピーカーが接続できるのは 2.4 GHz のネットワークだけです。ルーターの 2.4 GHz のネットワーク名を選択してください。</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 は非公開のネットワークです。「その他…」を選ぶと名前が入力されます。</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>スピーカーからはまだ %1 が見えません。スピーカーをルーターに近づけてください。一覧は自動で新しくなります。</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>このコンピューターのパスワードを使用</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>このコンピューターはパスワードを共有しませんでした。パスワードを入力してください。</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager は、このコンピューターの Wi-Fi ネットワークを報告していません。</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager は、このコンピューターのネットワークの保存済みパスワードの共有を拒否しました。</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager には、このコンピューターのネットワークの保存済みパスワードがありません。</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>使い方：%1 [オプション]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>USB で差し込んだ Tavrin Air スピーカーを Wi-Fi ネットワークに接続します。</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>USB の識別情報にかかわらず、%1 にあるスピーカーを使用します（複数指定可）。</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>パス</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>開発者向けオプション：</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>シリアル通信を（パスワードを伏せて）~/Desktop/veltolog に記録します。</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>USB シリアル変換アダプター 2 個をスピーカーとして受け付けます。</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>スピーカーのセットアップが完了しました</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;USB ケーブルを取り外してもかまいません。&lt;/p&gt;
&lt;p&gt;AirPlay を使用するには：&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;iPod touch、iPad、または iPhone を同じ Wi-Fi ネットワークに接続します。&lt;/li&gt;
&lt;li&gt;デバイスで音楽アプリを起動します。&lt;/li&gt;
&lt;li&gt;音楽アプリの音量スライダーを、目盛りの下から 3 分の 1 以内の位置に動かします。&lt;/li&gt;
&lt;li&gt;AirPlay アイコンをタップします。&lt;/li&gt;
&lt;li&gt;スピーカーのリストから Tavrin Air システムを選択します。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;ここをクリック&lt;/a&gt;して製品を登録してください。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>スピーカーを追加</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>スピーカーのセットアップが完了しました</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;USB ケーブルを取り外してもかまいません。&lt;/p&gt;
&lt;p&gt;AirPlay を使用するには：&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;iPod touch、iPad、または iPhone を同じ Wi-Fi ネットワークに接続します。&lt;/li&gt;
&lt;li&gt;デバイスで音楽アプリを起動します。&lt;/li&gt;
&lt;li&gt;音楽アプリの音量スライダーを、目盛りの下から 3 分の 1 以内の位置に動かします。&lt;/li&gt;
&lt;li&gt;AirPlay アイコンをタップします。&lt;/li&gt;
&lt;li&gt;スピーカーのリストから Tavrin Air システムを選択します。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;ここをクリック&lt;/a&gt;して製品を登録してください。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>スピーカーを追加</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>ネットワークに接続できません。パスワードが間違っている可能性があります。パスワードを入力し直してもう一度お試しいただくか、別のネットワークをお試しください。</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>このメッセージを閉じます。セットアップ画面が再び開くので、パスワードを入力し直すか、別のネットワークを選択できます。</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>シリアルポートアクセスルールのインストールに失敗しました。</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>スピーカーのシリアルポートアクセスルールのインストール中に問題が発生しました。Halvex 製品サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>スピーカーを取り外して再度接続してください</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>スピーカーのシリアルポートアクセスルールが正常にインストールされました。続行するには、スピーカーを取り外して再度接続し、このプログラムをもう一度実行してください。</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>後で再接続</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>今すぐ再接続</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>シリアルポートアクセスルールをインストールしました</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>このプログラムでスピーカーを使用できるようになりました。スピーカーを接続してもセットアップで見つからない場合は、スピーカーを取り外してから接続し直してください。</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>続行</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>テキストを入力：</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>返されたテキスト：</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>スピーカーがネットワークに接続しました。</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>スピーカーをネットワークに接続できませんでした。</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>スピーカーのソフトウェアをアップデートしました。</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>スピーカーのソフトウェアはすでに最新です。</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>スピーカーのソフトウェアのアップデートに失敗しました。</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>このプログラムの使用許諾契約です。矢印キーとページキーで読むことができます。</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>言語の選択に戻ります。</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>使用許諾契約に同意し、セットアップを続けます。</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>ja_JP</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>スピーカーのシリアルポートアクセスルールをインストールしています。しばらくお待ちください…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>シリアルポートアクセスルールは既にインストール中です。</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>このコンピューターには、シリアルポートアクセスルールをインストールするためのツールがありません。Tavrin Air Wi-Fi セットアップアプリケーションをパッケージから再インストールしてください。</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>管理者パスワードの要求が閉じられたため、シリアルポートアクセスルールはインストールされませんでした。</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>このユーザーにはシリアルポートアクセスルールをインストールする権限がありません。コンピューターの管理者に問い合わせてください。</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>シリアルポートアクセスルールをインストールできませんでした。</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>スピーカー名</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>ネットワークパスワードを入力</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>以下に Wi-Fi ネットワークの情報を入力してください。Tavrin Air を複数お持ちの場合は、「Halvex リビングのスピーカー」のように、システムを識別しやすい固有の名前を付けてください。</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>セキュリティの種類</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Wi-Fi ネットワーク名を入力</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>この設定は送信できません。ネットワーク名を入力してセキュリティを選択し、もう一度 [接続] を押してください。</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>複数の USB 接続</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>複数の USB 接続が検出されました。一度にセットアップできる Tavrin Air システムは 1 台だけです。他の Halvex システムを取り外してください。</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>ネットワークを選択し、以下にネットワークパスワードを入力してください。Tavrin Air を複数お持ちの場合は、「Halvex リビングのスピーカー」のように、システムを識別しやすい固有の名前を付けてください。</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>スピーカー名</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Wi-Fi ネットワークを選択</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>ネットワークパスワードを入力</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>パスワードは 8 文字以上必要です。</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>パスワードが長すぎます。最大 63 文字（アクセント付き文字や日本語などは 2 文字以上として数えます）、または 16 進数でちょうど 64 桁にしてください。</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>WEP キーは 5 文字または 13 文字、あるいは 16 進数 10 桁または 26 桁（0～9、A～F）です。</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>パスワードに改行などの見えない文字が含まれています。もう一度入力してください。</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>このネットワーク名は受信したとおりにスピーカーへ送り返すことができないため、ここからスピーカーをこのネットワークに接続できません。別のネットワークを選択してください。</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>この設定は送信できません。ネットワーク名を入力してセキュリティを選択し、もう一度 [接続] を押してください。</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>続行するには、付属の USB ケーブルで Tavrin Air システムをこのコンピューターに接続してください。Tavrin Air システムが電源に接続されていることを確認してください。USB ケーブルがすでに接続されている場合は、いったん取り外してから再度接続してみてください。</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB 接続が切断されました</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB 接続</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>続行するには、付属の USB ケーブルで Tavrin Air システムをこのコンピューターに接続してください。Tavrin Air システムが電源に接続されていることを確認してください。USB ケーブルがすでに接続されている場合は、いったん取り外してから再度接続してみてください。</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>スピーカーのシリアルポートを開けません</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>別のプログラムがスピーカーのシリアルポートを使用しています。下に表示されたプログラムを終了してください。ポートが空くと、セットアップは自動的に続行します。</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>残っているロックファイルがスピーカーのシリアルポートをふさいでいます。コンピューターを再起動するか、管理者にロックファイルの削除を依頼してください。</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>スピーカーのシリアルポートは、このコンピューターの別のユーザーのものになっています。スピーカーを取り外してから接続し直すか、そのユーザーにログアウトを依頼してください。</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>スピーカーは接続されていますが、コンピューターがシリアルポートを設定していません。スピーカーを取り外してから接続し直してください。それでも解決しない場合は、コンピューターの USB シリアルドライバーを確認するよう管理者に依頼してください。</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>スピーカーは接続されていますが、別のドライバーがスピーカーを使用しています。スピーカーを使っている可能性のあるプログラムを終了してから、スピーカーを取り外して接続し直してください。</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>スピーカーのシリアルポートを開けませんでした。スピーカーを取り外してから接続し直してください。</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>このユーザーはスピーカーのシリアルポートを使用できません。スピーカーを取り外してもう一度接続してください。それでも解決しない場合は、管理者にスピーカーのアクセスルールのインストールを依頼するか、このユーザーをグループ「dialout」に追加して（sudo usermod -aG dialout $USER）もう一度ログインしてください。ポートが開けるようになると、セットアップは自動的に続行します。</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>または、ソースフォルダーからアクセスルールをインストールし、スピーカーを取り外してもう一度接続してください：</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>アクセスルールをインストールするコマンド</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>スピーカーをネットワークに追加</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi-Fi&lt;sup&gt;®&lt;/sup&gt; セットアップアプリケーション</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>スピーカーをネットワークに追加</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>ネットワークに接続しています。最大 2 分かかる場合があります。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>接続をキャンセルしています…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>セットアップ完了</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>アップデートをダウンロードしています…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>アップデートをインストールしています…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP アドレス：</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*必須</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>製品 ID：</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>シリアル番号：</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>ソフトウェアバージョン：</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>その他…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Tavrin Air システムのアップデートに失敗しました。ネットワーク接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air システムのアップデートに失敗しました。ソフトウェアをアップデートせずにシステムを引き続き使用することも、アップデートをもう一度実行することもできます。問題が解決しない場合は、Halvex 製品サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock がオンです</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>ネットワーク：</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>コンピューター情報</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Tavrin Air システムのアップデートに失敗しました。Tavrin Air システムとコンピューター間の USB 接続を確認して、アップデートをもう一度実行してください。問題が解決しない場合は、Halvex 製品サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>信号強度：</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>チャンネル：</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>オペレーティングシステム：</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>合計メモリ（MB）：</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>空きメモリ（MB）：</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>名前, チャンネル番号, 信号強度</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Wi-Fi に接続されていません</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC アドレス：</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>オーディオモジュールのバージョン：</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>信号レベル（RSSI、dBm）：</translation>
    </message>
    <message>
        <source>01204</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdateDialog</name>
    <message>
        <source>01287</source>
        <translation>スピーカーのアップデート中に終了しますか？</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>スピーカーはソフトウェアのアップデートを自動で完了します。再起動するまで電源を切らないでください。今終了すると、このプログラムはアップデートの追跡をやめ、結果をお知らせできません。</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>追跡を続ける</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>言語を選択してください。</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>このプログラムで表示できる言語です。矢印キーで言語を選び、[OK] を押してください。</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>選択した言語でセットアッププログラムを表示し、次に進みます。</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>USB で接続された Tavrin Air スピーカーがネットワークに接続中か、ソフトウェアをアップデート中です。</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>スピーカーのアドレス：%1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>スピーカーはこのコンピューターと同じネットワークにあります。</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>スピーカーはこのコンピューターのネットワーク上にありません。スピーカーのアドレスは %1、このコンピューターは %2（%3）上にあります。</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>開発者ツール</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet プロキシのタイムアウト（秒）</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>入力済みの Bramlet プロキシのタイムアウト：</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto 画面セレクター</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>ダイアログを無効にする</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>ダイアログを有効にする</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Velto メッセージを表示</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>1 から 99 までの整数秒。Enter キーで適用します。それ以外の値は無視されます。</translation>
    </message>
</context>
<context>
    <name>SwooshWidget</name>
    <message>
        <source>00089</source>
        <translation>Halvex.com</translation>
    </message>
    <message>
        <source>00090</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>サポート</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>ソフトウェアのアップデートは不要です</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Tavrin Air システムはすでに最新の状態です。システムの使用を開始するか、ネットワークに別のスピーカーを追加できます。</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>Tavrin Air システムのソフトウェアをアップデートしています</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>最大 5 分かかる場合があります。Tavrin Air システムをコンピューターや電源から取り外さないでください。</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>ソフトウェアのアップデートが完了しました</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Tavrin Air システムは正常にアップデートされました。システムの使用を開始するか、別のスピーカーをセットアップできます。</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>ソフトウェアのアップデートに失敗しました</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air システムのアップデートに失敗しました。ソフトウェアをアップデートせずにシステムを引き続き使用することも、アップデートをもう一度実行することもできます。問題が解決しない場合は、Halvex 製品サポートにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto メッセージ</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Velto メッセージを保存</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>メッセージを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>表示されている行をパスワードを伏せてファイルに書き込みます。</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>このファイルは別のユーザーが所有するリンクです。別の名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>続行するには、セットアップアプリケーションをアップデートする必要があります。&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; にアクセスして、最新バージョンをダウンロードしてください。</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>ソフトウェアのアップデートが必要です</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>ワイヤレスネットワークを検索しています…</translation>
    </message>
</context>
</TS>
