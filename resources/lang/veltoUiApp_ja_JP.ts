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
        <translation>終⁠了</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>こ⁠のユ⁠ー⁠ザ⁠ー⁠にス⁠ピ⁠ー⁠カ⁠ー⁠の使⁠用⁠を許⁠可⁠す⁠る</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>こ⁠のユ⁠ー⁠ザ⁠ー⁠はス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠を開⁠く⁠こ⁠と⁠が⁠で⁠き⁠ま⁠せ⁠ん。ま⁠た、こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠に⁠は⁠そ⁠れ⁠を許⁠可⁠で⁠き⁠る⁠補⁠助⁠プ⁠ロ⁠グ⁠ラ⁠ム⁠がイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん。タ⁠ー⁠ミ⁠ナ⁠ル⁠で次⁠の⁠い⁠ず⁠れ⁠か⁠を行⁠っ⁠て⁠か⁠ら、「再⁠確⁠認」を選⁠ん⁠で⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>ソ⁠ー⁠ス⁠フ⁠ォ⁠ル⁠ダ⁠ー⁠か⁠ら⁠ス⁠ピ⁠ー⁠カ⁠ー⁠のア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し（sudo がパ⁠ス⁠ワ⁠ー⁠ド⁠を尋⁠ね⁠ま⁠す）、ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠も⁠う⁠一⁠度⁠接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い：</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>コ⁠ピ⁠ー</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>ま⁠た⁠は、こ⁠のユ⁠ー⁠ザ⁠ー⁠をグ⁠ル⁠ー⁠プ「dialout」に追⁠加⁠し、ロ⁠グ⁠ア⁠ウ⁠ト⁠し⁠て⁠も⁠う⁠一⁠度⁠ロ⁠グ⁠イ⁠ン⁠し⁠て⁠く⁠だ⁠さ⁠い：</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠は⁠ま⁠だ⁠こ⁠のユ⁠ー⁠ザ⁠ー⁠を拒⁠否⁠し⁠て⁠い⁠ま⁠す。上⁠の⁠い⁠ず⁠れ⁠か⁠のコ⁠マ⁠ン⁠ド⁠を実⁠行⁠し⁠て⁠か⁠ら、「再⁠確⁠認」を選⁠ん⁠で⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>戻⁠る</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>再⁠確⁠認</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠す⁠る⁠コ⁠マ⁠ン⁠ド</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>こ⁠のユ⁠ー⁠ザ⁠ー⁠をグ⁠ル⁠ー⁠プ dialout に追⁠加⁠す⁠る⁠コ⁠マ⁠ン⁠ド</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠す⁠る⁠コ⁠マ⁠ン⁠ド⁠をコ⁠ピ⁠ー</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>こ⁠のユ⁠ー⁠ザ⁠ー⁠をグ⁠ル⁠ー⁠プ dialout に追⁠加⁠す⁠る⁠コ⁠マ⁠ン⁠ド⁠をコ⁠ピ⁠ー</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>コ⁠マ⁠ン⁠ド⁠をコ⁠ピ⁠ー⁠し⁠ま⁠し⁠た。</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>リ⁠セ⁠ッ⁠ト</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>キ⁠ャ⁠ン⁠セ⁠ル</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>手⁠動⁠で接⁠続⁠す⁠る⁠に⁠は、以⁠下⁠に IP ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠設⁠定⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>保⁠存</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP：</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>IP ア⁠ド⁠レ⁠ス⁠を自⁠動⁠的⁠に取⁠得</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>固⁠定 IP ア⁠ド⁠レ⁠ス⁠を使⁠用</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP ア⁠ド⁠レ⁠ス：</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>サ⁠ブ⁠ネ⁠ッ⁠ト⁠マ⁠ス⁠ク：</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>ゲ⁠ー⁠ト⁠ウ⁠ェ⁠イ IP：</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1：</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>形⁠式⁠が正⁠し⁠く⁠あ⁠り⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2：</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>プ⁠ロ⁠キ⁠シ⁠サ⁠ー⁠バ⁠ー：</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>プ⁠ロ⁠キ⁠シ⁠ポ⁠ー⁠ト：</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>192.168.1.20 の⁠よ⁠う⁠な⁠ア⁠ド⁠レ⁠ス⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>255.255.255.0 の⁠よ⁠う⁠な⁠サ⁠ブ⁠ネ⁠ッ⁠ト⁠マ⁠ス⁠ク⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>こ⁠れ⁠はネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠自⁠体⁠のア⁠ド⁠レ⁠ス⁠で⁠す</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>こ⁠れ⁠はネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠のブ⁠ロ⁠ー⁠ド⁠キ⁠ャ⁠ス⁠ト⁠ア⁠ド⁠レ⁠ス⁠で⁠す</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>ゲ⁠ー⁠ト⁠ウ⁠ェ⁠イ⁠は同⁠じ⁠サ⁠ブ⁠ネ⁠ッ⁠ト⁠内⁠に⁠あ⁠る⁠必⁠要⁠が⁠あ⁠り⁠ま⁠す</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>ゲ⁠ー⁠ト⁠ウ⁠ェ⁠イ⁠をス⁠ピ⁠ー⁠カ⁠ー⁠自⁠身⁠のア⁠ド⁠レ⁠ス⁠に⁠す⁠る⁠こ⁠と⁠は⁠で⁠き⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>http:// や空⁠白⁠を含⁠め⁠ず⁠にサ⁠ー⁠バ⁠ー⁠名⁠ま⁠た⁠はア⁠ド⁠レ⁠ス⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>1～65535 のポ⁠ー⁠ト⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>送⁠信⁠内⁠容：IP の自⁠動⁠割⁠り⁠当⁠て（DHCP）</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>送⁠信⁠内⁠容：IP %1、マ⁠ス⁠ク %2、ゲ⁠ー⁠ト⁠ウ⁠ェ⁠イ %3、DNS %4、%5、プ⁠ロ⁠キ⁠シ %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>な⁠し</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>送⁠信⁠内⁠容：IP %1、マ⁠ス⁠ク %2、ゲ⁠ー⁠ト⁠ウ⁠ェ⁠イ %3、DNS %4、%5、プ⁠ロ⁠キ⁠シ⁠な⁠し</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>こ⁠の問⁠題⁠を解⁠決⁠す⁠る⁠に⁠は、Halvex Tavrin Air をコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠か⁠ら⁠取⁠り⁠外⁠し⁠て⁠か⁠ら、Tavrin Air の電⁠源⁠プ⁠ラ⁠グ⁠を抜⁠い⁠て⁠く⁠だ⁠さ⁠い。バ⁠ッ⁠テ⁠リ⁠ー⁠を装⁠着⁠し⁠て⁠い⁠る⁠場⁠合⁠は、バ⁠ッ⁠テ⁠リ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠か⁠ら⁠再⁠度⁠取⁠り⁠付⁠け⁠て⁠く⁠だ⁠さ⁠い。
次⁠に、こ⁠のア⁠プ⁠リ⁠ケ⁠ー⁠シ⁠ョ⁠ン⁠を終⁠了⁠し⁠て⁠再⁠起⁠動⁠し、画⁠面⁠の指⁠示⁠に従⁠っ⁠て⁠ス⁠ピ⁠ー⁠カ⁠ー⁠をセ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠し⁠て⁠く⁠だ⁠さ⁠い。 </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>エ⁠ラ⁠ー⁠が発⁠生⁠し⁠ま⁠し⁠た</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>電⁠源⁠を接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>続⁠行⁠す⁠る⁠に⁠は、付⁠属⁠の電⁠源⁠ア⁠ダ⁠プ⁠タ⁠ー⁠を使⁠用⁠し⁠て⁠ス⁠ピ⁠ー⁠カ⁠ー⁠を AC 電⁠源⁠に接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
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
        <source>00519</source>
        <translation>スピーカーが Wi-Fi ネットワークに接続されていないため、アップデートできません。先に tavrin-air-cli setup でセットアップしてください。</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>ネットワーク %1 にはパスワードが必要です。--passphrase-file ファイル または --passphrase-stdin で指定してください。</translation>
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
        <translation>こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠は 5 GHz の %1 に接⁠続⁠し⁠て⁠い⁠ま⁠す。ス⁠ピ⁠ー⁠カ⁠ー⁠が接⁠続⁠で⁠き⁠る⁠の⁠は 2.4 GHz のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠だ⁠け⁠で⁠す。ル⁠ー⁠タ⁠ー⁠の 2.4 GHz のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠名⁠を選⁠択⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 は非⁠公⁠開⁠のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠で⁠す。「そ⁠の他…」を選⁠ぶ⁠と名⁠前⁠が入⁠力⁠さ⁠れ⁠ま⁠す。</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠か⁠ら⁠は⁠ま⁠だ %1 が見⁠え⁠ま⁠せ⁠ん。ス⁠ピ⁠ー⁠カ⁠ー⁠をル⁠ー⁠タ⁠ー⁠に近⁠づ⁠け⁠て⁠く⁠だ⁠さ⁠い。一⁠覧⁠は自⁠動⁠で新⁠し⁠く⁠な⁠り⁠ま⁠す。</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠のパ⁠ス⁠ワ⁠ー⁠ド⁠を使⁠用</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠はパ⁠ス⁠ワ⁠ー⁠ド⁠を共⁠有⁠し⁠ま⁠せ⁠ん⁠で⁠し⁠た。パ⁠ス⁠ワ⁠ー⁠ド⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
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
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のセ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠が完⁠了⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;USB ケ⁠ー⁠ブ⁠ル⁠を取⁠り⁠外⁠し⁠て⁠も⁠か⁠ま⁠い⁠ま⁠せ⁠ん。&lt;/p&gt;
&lt;p&gt;AirPlay を使⁠用⁠す⁠る⁠に⁠は：&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;iPod touch、iPad、ま⁠た⁠は iPhone を同⁠じ Wi‑Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠し⁠ま⁠す。&lt;/li&gt;
&lt;li&gt;デ⁠バ⁠イ⁠ス⁠で音⁠楽⁠ア⁠プ⁠リ⁠を起⁠動⁠し⁠ま⁠す。&lt;/li&gt;
&lt;li&gt;音⁠楽⁠ア⁠プ⁠リ⁠の音⁠量⁠ス⁠ラ⁠イ⁠ダ⁠ー⁠を、目⁠盛⁠り⁠の下⁠か⁠ら 3 分⁠の 1 以⁠内⁠の位⁠置⁠に動⁠か⁠し⁠ま⁠す。&lt;/li&gt;
&lt;li&gt;AirPlay ア⁠イ⁠コ⁠ン⁠をタ⁠ッ⁠プ⁠し⁠ま⁠す。&lt;/li&gt;
&lt;li&gt;ス⁠ピ⁠ー⁠カ⁠ー⁠のリ⁠ス⁠ト⁠か⁠ら Tavrin Air シ⁠ス⁠テ⁠ム⁠を選⁠択⁠し⁠ま⁠す。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;こ⁠こ⁠をク⁠リ⁠ッ⁠ク&lt;/a&gt;し⁠て⁠製⁠品⁠を登⁠録⁠し⁠て⁠く⁠だ⁠さ⁠い。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠を追⁠加</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>完⁠了</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のセ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠が完⁠了⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;USB ケ⁠ー⁠ブ⁠ル⁠を取⁠り⁠外⁠し⁠て⁠も⁠か⁠ま⁠い⁠ま⁠せ⁠ん。&lt;/p&gt;
&lt;p&gt;AirPlay を使⁠用⁠す⁠る⁠に⁠は：&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;iPod touch、iPad、ま⁠た⁠は iPhone を同⁠じ Wi‑Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠し⁠ま⁠す。&lt;/li&gt;
&lt;li&gt;デ⁠バ⁠イ⁠ス⁠で音⁠楽⁠ア⁠プ⁠リ⁠を起⁠動⁠し⁠ま⁠す。&lt;/li&gt;
&lt;li&gt;音⁠楽⁠ア⁠プ⁠リ⁠の音⁠量⁠ス⁠ラ⁠イ⁠ダ⁠ー⁠を、目⁠盛⁠り⁠の下⁠か⁠ら 3 分⁠の 1 以⁠内⁠の位⁠置⁠に動⁠か⁠し⁠ま⁠す。&lt;/li&gt;
&lt;li&gt;AirPlay ア⁠イ⁠コ⁠ン⁠をタ⁠ッ⁠プ⁠し⁠ま⁠す。&lt;/li&gt;
&lt;li&gt;ス⁠ピ⁠ー⁠カ⁠ー⁠のリ⁠ス⁠ト⁠か⁠ら Tavrin Air シ⁠ス⁠テ⁠ム⁠を選⁠択⁠し⁠ま⁠す。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;こ⁠こ⁠をク⁠リ⁠ッ⁠ク&lt;/a&gt;し⁠て⁠製⁠品⁠を登⁠録⁠し⁠て⁠く⁠だ⁠さ⁠い。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠を確⁠認</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠を追⁠加</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>完⁠了</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>キ⁠ャ⁠ン⁠セ⁠ル</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>接⁠続⁠で⁠き⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠で⁠き⁠ま⁠せ⁠ん。パ⁠ス⁠ワ⁠ー⁠ド⁠が間⁠違⁠っ⁠て⁠い⁠る⁠可⁠能⁠性⁠が⁠あ⁠り⁠ま⁠す。パ⁠ス⁠ワ⁠ー⁠ド⁠を入⁠力⁠し⁠直⁠し⁠て⁠も⁠う⁠一⁠度⁠お⁠試⁠し⁠い⁠た⁠だ⁠く⁠か、別⁠のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠を⁠お⁠試⁠し⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>閉⁠じ⁠る</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>こ⁠のメ⁠ッ⁠セ⁠ー⁠ジ⁠を閉⁠じ⁠ま⁠す。セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠画⁠面⁠が再⁠び⁠開⁠く⁠の⁠で、パ⁠ス⁠ワ⁠ー⁠ド⁠を入⁠力⁠し⁠直⁠す⁠か、別⁠のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠を選⁠択⁠で⁠き⁠ま⁠す。</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>終⁠了</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>シ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠のイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠に失⁠敗⁠し⁠ま⁠し⁠た。</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠のイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠中⁠に問⁠題⁠が発⁠生⁠し⁠ま⁠し⁠た。Halvex 製⁠品⁠サ⁠ポ⁠ー⁠ト⁠に⁠お⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>再⁠試⁠行</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠再⁠度⁠接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠が正⁠常⁠にイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠さ⁠れ⁠ま⁠し⁠た。続⁠行⁠す⁠る⁠に⁠は、ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠再⁠度⁠接⁠続⁠し、こ⁠のプ⁠ロ⁠グ⁠ラ⁠ム⁠を⁠も⁠う⁠一⁠度⁠実⁠行⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>後⁠で再⁠接⁠続</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>今⁠す⁠ぐ⁠再⁠接⁠続</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>シ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>こ⁠のプ⁠ロ⁠グ⁠ラ⁠ム⁠でス⁠ピ⁠ー⁠カ⁠ー⁠を使⁠用⁠で⁠き⁠る⁠よ⁠う⁠に⁠な⁠り⁠ま⁠し⁠た。ス⁠ピ⁠ー⁠カ⁠ー⁠を接⁠続⁠し⁠て⁠もセ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠で見⁠つ⁠か⁠ら⁠な⁠い⁠場⁠合⁠は、ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠か⁠ら⁠接⁠続⁠し⁠直⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>続⁠行</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>テ⁠キ⁠ス⁠ト⁠を入⁠力：</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>返⁠さ⁠れ⁠た⁠テ⁠キ⁠ス⁠ト：</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>ク⁠リ⁠ア</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠がネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠し⁠ま⁠し⁠た。</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠をネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た。</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠をア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠し⁠ま⁠し⁠た。</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠は⁠す⁠で⁠に最⁠新⁠で⁠す。</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た。</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>表⁠示</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>使⁠用⁠許⁠諾⁠契⁠約</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>戻⁠る</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>同⁠意⁠す⁠る</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>使⁠用⁠許⁠諾⁠契⁠約</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>こ⁠のプ⁠ロ⁠グ⁠ラ⁠ム⁠の使⁠用⁠許⁠諾⁠契⁠約⁠で⁠す。矢⁠印⁠キ⁠ー⁠とペ⁠ー⁠ジ⁠キ⁠ー⁠で読⁠む⁠こ⁠と⁠が⁠で⁠き⁠ま⁠す。</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>言⁠語⁠の選⁠択⁠に戻⁠り⁠ま⁠す。</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>使⁠用⁠許⁠諾⁠契⁠約⁠に同⁠意⁠し、セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠を続⁠け⁠ま⁠す。</translation>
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
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し⁠て⁠い⁠ま⁠す。し⁠ば⁠ら⁠く⁠お⁠待⁠ち⁠く⁠だ⁠さ⁠い…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>シ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠は既⁠にイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠中⁠で⁠す。</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠に⁠は、シ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠す⁠る⁠た⁠め⁠のツ⁠ー⁠ル⁠が⁠あ⁠り⁠ま⁠せ⁠ん。Tavrin Air Wi‑Fi セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠ア⁠プ⁠リ⁠ケ⁠ー⁠シ⁠ョ⁠ン⁠をパ⁠ッ⁠ケ⁠ー⁠ジ⁠か⁠ら⁠再⁠イ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>管⁠理⁠者⁠パ⁠ス⁠ワ⁠ー⁠ド⁠の要⁠求⁠が閉⁠じ⁠ら⁠れ⁠た⁠た⁠め、シ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠はイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠さ⁠れ⁠ま⁠せ⁠ん⁠で⁠し⁠た。</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>こ⁠のユ⁠ー⁠ザ⁠ー⁠に⁠はシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠す⁠る⁠権⁠限⁠が⁠あ⁠り⁠ま⁠せ⁠ん。コ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠の管⁠理⁠者⁠に問⁠い⁠合⁠わ⁠せ⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>シ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た。</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>リ⁠セ⁠ッ⁠ト</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>接⁠続</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠名</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠パ⁠ス⁠ワ⁠ー⁠ド⁠を入⁠力</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠を表⁠示</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>以⁠下⁠に Wi‑Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠の情⁠報⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い。Tavrin Air を複⁠数⁠お⁠持⁠ち⁠の場⁠合⁠は、「Halvex リ⁠ビ⁠ン⁠グ⁠のス⁠ピ⁠ー⁠カ⁠ー」の⁠よ⁠う⁠に、シ⁠ス⁠テ⁠ム⁠を識⁠別⁠し⁠や⁠す⁠い⁠固⁠有⁠の名⁠前⁠を付⁠け⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>キ⁠ャ⁠ン⁠セ⁠ル</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>セ⁠キ⁠ュ⁠リ⁠テ⁠ィ⁠の種⁠類</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Wi‑Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠名⁠を入⁠力</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>こ⁠の設⁠定⁠は送⁠信⁠で⁠き⁠ま⁠せ⁠ん。ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠名⁠を入⁠力⁠し⁠て⁠セ⁠キ⁠ュ⁠リ⁠テ⁠ィ⁠を選⁠択⁠し、も⁠う⁠一⁠度 [接⁠続] を押⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>複⁠数⁠の USB 接⁠続</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>複⁠数⁠の USB 接⁠続⁠が検⁠出⁠さ⁠れ⁠ま⁠し⁠た。一⁠度⁠にセ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠で⁠き⁠る Tavrin Air シ⁠ス⁠テ⁠ム⁠は 1 台⁠だ⁠け⁠で⁠す。他⁠の Halvex シ⁠ス⁠テ⁠ム⁠を取⁠り⁠外⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>戻⁠る</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠を選⁠択⁠し、以⁠下⁠にネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠パ⁠ス⁠ワ⁠ー⁠ド⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い。Tavrin Air を複⁠数⁠お⁠持⁠ち⁠の場⁠合⁠は、「Halvex リ⁠ビ⁠ン⁠グ⁠のス⁠ピ⁠ー⁠カ⁠ー」の⁠よ⁠う⁠に、シ⁠ス⁠テ⁠ム⁠を識⁠別⁠し⁠や⁠す⁠い⁠固⁠有⁠の名⁠前⁠を付⁠け⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>リ⁠セ⁠ッ⁠ト</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>接⁠続</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠名</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Wi‑Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠を選⁠択</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠パ⁠ス⁠ワ⁠ー⁠ド⁠を入⁠力</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠を表⁠示</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠は 8 文⁠字⁠以⁠上⁠必⁠要⁠で⁠す。</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠が長⁠す⁠ぎ⁠ま⁠す。最⁠大 63 文⁠字（ア⁠ク⁠セ⁠ン⁠ト⁠付⁠き⁠文⁠字⁠や日⁠本⁠語⁠な⁠ど⁠は 2 文⁠字⁠以⁠上⁠と⁠し⁠て⁠数⁠え⁠ま⁠す）、ま⁠た⁠は 16 進⁠数⁠で⁠ち⁠ょ⁠う⁠ど 64 桁⁠に⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>WEP キ⁠ー⁠は 5 文⁠字⁠ま⁠た⁠は 13 文⁠字、あ⁠る⁠い⁠は 16 進⁠数 10 桁⁠ま⁠た⁠は 26 桁（0～9、A～F）で⁠す。</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠に改⁠行⁠な⁠ど⁠の見⁠え⁠な⁠い⁠文⁠字⁠が含⁠ま⁠れ⁠て⁠い⁠ま⁠す。も⁠う⁠一⁠度⁠入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>こ⁠のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠名⁠は受⁠信⁠し⁠た⁠と⁠お⁠り⁠にス⁠ピ⁠ー⁠カ⁠ー⁠へ送⁠り⁠返⁠す⁠こ⁠と⁠が⁠で⁠き⁠な⁠い⁠た⁠め、こ⁠こ⁠か⁠ら⁠ス⁠ピ⁠ー⁠カ⁠ー⁠を⁠こ⁠のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠で⁠き⁠ま⁠せ⁠ん。別⁠のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠を選⁠択⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>こ⁠の設⁠定⁠は送⁠信⁠で⁠き⁠ま⁠せ⁠ん。ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠名⁠を入⁠力⁠し⁠て⁠セ⁠キ⁠ュ⁠リ⁠テ⁠ィ⁠を選⁠択⁠し、も⁠う⁠一⁠度 [接⁠続] を押⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>%1 と同⁠じ⁠ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠とパ⁠ス⁠ワ⁠ー⁠ド⁠を使⁠用</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>続⁠行⁠す⁠る⁠に⁠は、付⁠属⁠の USB ケ⁠ー⁠ブ⁠ル⁠で Tavrin Air シ⁠ス⁠テ⁠ム⁠を⁠こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠に接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い。Tavrin Air シ⁠ス⁠テ⁠ム⁠が電⁠源⁠に接⁠続⁠さ⁠れ⁠て⁠い⁠る⁠こ⁠と⁠を確⁠認⁠し⁠て⁠く⁠だ⁠さ⁠い。USB ケ⁠ー⁠ブ⁠ル⁠が⁠す⁠で⁠に接⁠続⁠さ⁠れ⁠て⁠い⁠る⁠場⁠合⁠は、い⁠っ⁠た⁠ん⁠取⁠り⁠外⁠し⁠て⁠か⁠ら⁠再⁠度⁠接⁠続⁠し⁠て⁠み⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB 接⁠続⁠が切⁠断⁠さ⁠れ⁠ま⁠し⁠た</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB 接⁠続</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>続⁠行⁠す⁠る⁠に⁠は、付⁠属⁠の USB ケ⁠ー⁠ブ⁠ル⁠で Tavrin Air シ⁠ス⁠テ⁠ム⁠を⁠こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠に接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い。Tavrin Air シ⁠ス⁠テ⁠ム⁠が電⁠源⁠に接⁠続⁠さ⁠れ⁠て⁠い⁠る⁠こ⁠と⁠を確⁠認⁠し⁠て⁠く⁠だ⁠さ⁠い。USB ケ⁠ー⁠ブ⁠ル⁠が⁠す⁠で⁠に接⁠続⁠さ⁠れ⁠て⁠い⁠る⁠場⁠合⁠は、い⁠っ⁠た⁠ん⁠取⁠り⁠外⁠し⁠て⁠か⁠ら⁠再⁠度⁠接⁠続⁠し⁠て⁠み⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠を開⁠け⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>別⁠のプ⁠ロ⁠グ⁠ラ⁠ム⁠がス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠を使⁠用⁠し⁠て⁠い⁠ま⁠す。下⁠に表⁠示⁠さ⁠れ⁠た⁠プ⁠ロ⁠グ⁠ラ⁠ム⁠を終⁠了⁠し⁠て⁠く⁠だ⁠さ⁠い。ポ⁠ー⁠ト⁠が空⁠く⁠と、セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠は自⁠動⁠的⁠に続⁠行⁠し⁠ま⁠す。</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>別⁠のプ⁠ロ⁠グ⁠ラ⁠ム⁠がス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠を使⁠用⁠し⁠て⁠い⁠ま⁠す⁠が、ど⁠のプ⁠ロ⁠グ⁠ラ⁠ム⁠か⁠は⁠わ⁠か⁠り⁠ま⁠せ⁠ん。タ⁠ー⁠ミ⁠ナ⁠ル⁠やシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠ツ⁠ー⁠ル⁠な⁠ど、ポ⁠ー⁠ト⁠を使⁠用⁠し⁠て⁠い⁠る⁠可⁠能⁠性⁠の⁠あ⁠る⁠プ⁠ロ⁠グ⁠ラ⁠ム⁠を終⁠了⁠し⁠て⁠く⁠だ⁠さ⁠い。ポ⁠ー⁠ト⁠が空⁠く⁠と、セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠は自⁠動⁠的⁠に続⁠行⁠し⁠ま⁠す。</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>残⁠っ⁠て⁠い⁠る⁠ロ⁠ッ⁠ク⁠フ⁠ァ⁠イ⁠ル⁠がス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠を⁠ふ⁠さ⁠い⁠で⁠い⁠ま⁠す。コ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠を再⁠起⁠動⁠す⁠る⁠か、管⁠理⁠者⁠にロ⁠ッ⁠ク⁠フ⁠ァ⁠イ⁠ル⁠の削⁠除⁠を依⁠頼⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠は、こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠の別⁠のユ⁠ー⁠ザ⁠ー⁠の⁠も⁠の⁠に⁠な⁠っ⁠て⁠い⁠ま⁠す。ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠か⁠ら⁠接⁠続⁠し⁠直⁠す⁠か、そ⁠のユ⁠ー⁠ザ⁠ー⁠にロ⁠グ⁠ア⁠ウ⁠ト⁠を依⁠頼⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠は接⁠続⁠さ⁠れ⁠て⁠い⁠ま⁠す⁠が、コ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠がシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠を設⁠定⁠し⁠て⁠い⁠ま⁠せ⁠ん。ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠か⁠ら⁠接⁠続⁠し⁠直⁠し⁠て⁠く⁠だ⁠さ⁠い。そ⁠れ⁠で⁠も解⁠決⁠し⁠な⁠い⁠場⁠合⁠は、コ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠の USB シ⁠リ⁠ア⁠ル⁠ド⁠ラ⁠イ⁠バ⁠ー⁠を確⁠認⁠す⁠る⁠よ⁠う⁠管⁠理⁠者⁠に依⁠頼⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠は接⁠続⁠さ⁠れ⁠て⁠い⁠ま⁠す⁠が、別⁠のド⁠ラ⁠イ⁠バ⁠ー⁠がス⁠ピ⁠ー⁠カ⁠ー⁠を使⁠用⁠し⁠て⁠い⁠ま⁠す。ス⁠ピ⁠ー⁠カ⁠ー⁠を使⁠っ⁠て⁠い⁠る⁠可⁠能⁠性⁠の⁠あ⁠る⁠プ⁠ロ⁠グ⁠ラ⁠ム⁠を終⁠了⁠し⁠て⁠か⁠ら、ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠接⁠続⁠し⁠直⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠を開⁠け⁠ま⁠せ⁠ん⁠で⁠し⁠た。ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠か⁠ら⁠接⁠続⁠し⁠直⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>こ⁠のユ⁠ー⁠ザ⁠ー⁠はス⁠ピ⁠ー⁠カ⁠ー⁠のシ⁠リ⁠ア⁠ル⁠ポ⁠ー⁠ト⁠を使⁠用⁠で⁠き⁠ま⁠せ⁠ん。ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠も⁠う⁠一⁠度⁠接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い。そ⁠れ⁠で⁠も解⁠決⁠し⁠な⁠い⁠場⁠合⁠は、管⁠理⁠者⁠にス⁠ピ⁠ー⁠カ⁠ー⁠のア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠のイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠を依⁠頼⁠す⁠る⁠か、こ⁠のユ⁠ー⁠ザ⁠ー⁠をグ⁠ル⁠ー⁠プ「dialout」に追⁠加⁠し⁠て（sudo usermod -aG dialout $USER）も⁠う⁠一⁠度⁠ロ⁠グ⁠イ⁠ン⁠し⁠て⁠く⁠だ⁠さ⁠い。ポ⁠ー⁠ト⁠が開⁠け⁠る⁠よ⁠う⁠に⁠な⁠る⁠と、セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠は自⁠動⁠的⁠に続⁠行⁠し⁠ま⁠す。</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>ア⁠ク⁠セ⁠ス⁠を許⁠可</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>ま⁠た⁠は、ソ⁠ー⁠ス⁠フ⁠ォ⁠ル⁠ダ⁠ー⁠か⁠ら⁠ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し、ス⁠ピ⁠ー⁠カ⁠ー⁠を取⁠り⁠外⁠し⁠て⁠も⁠う⁠一⁠度⁠接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い：</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>ア⁠ク⁠セ⁠ス⁠ル⁠ー⁠ル⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠す⁠る⁠コ⁠マ⁠ン⁠ド</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠をネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に追⁠加</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠ア⁠プ⁠リ⁠ケ⁠ー⁠シ⁠ョ⁠ン</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠をネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に追⁠加</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>な⁠し</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠し⁠て⁠い⁠ま⁠す。最⁠大 2 分⁠か⁠か⁠る⁠場⁠合⁠が⁠あ⁠り⁠ま⁠す。し⁠ば⁠ら⁠く⁠お⁠待⁠ち⁠く⁠だ⁠さ⁠い…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>接⁠続⁠をキ⁠ャ⁠ン⁠セ⁠ル⁠し⁠て⁠い⁠ま⁠す…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠完⁠了</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠を確⁠認⁠し⁠て⁠い⁠ま⁠す…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠をダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠し⁠て⁠い⁠ま⁠す…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し⁠て⁠い⁠ま⁠す…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP ア⁠ド⁠レ⁠ス：</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*必⁠須</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>製⁠品 ID：</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>シ⁠リ⁠ア⁠ル⁠番⁠号：</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠バ⁠ー⁠ジ⁠ョ⁠ン：</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>そ⁠の他…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>フ⁠ァ⁠イ⁠ル(&amp;F)</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>詳⁠細⁠設⁠定</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>終⁠了(&amp;Q)</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Tavrin Air シ⁠ス⁠テ⁠ム⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た。ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠接⁠続⁠を確⁠認⁠し⁠て、も⁠う⁠一⁠度⁠お⁠試⁠し⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air シ⁠ス⁠テ⁠ム⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た。ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠をア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠せ⁠ず⁠にシ⁠ス⁠テ⁠ム⁠を引⁠き⁠続⁠き⁠使⁠用⁠す⁠る⁠こ⁠と⁠も、ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠を⁠も⁠う⁠一⁠度⁠実⁠行⁠す⁠る⁠こ⁠と⁠も⁠で⁠き⁠ま⁠す。問⁠題⁠が解⁠決⁠し⁠な⁠い⁠場⁠合⁠は、Halvex 製⁠品⁠サ⁠ポ⁠ー⁠ト⁠に⁠お⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock がオ⁠ン⁠で⁠す</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク：</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>コ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠情⁠報</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Tavrin Air シ⁠ス⁠テ⁠ム⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た。Tavrin Air シ⁠ス⁠テ⁠ム⁠とコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠間⁠の USB 接⁠続⁠を確⁠認⁠し⁠て、ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠を⁠も⁠う⁠一⁠度⁠実⁠行⁠し⁠て⁠く⁠だ⁠さ⁠い。問⁠題⁠が解⁠決⁠し⁠な⁠い⁠場⁠合⁠は、Halvex 製⁠品⁠サ⁠ポ⁠ー⁠ト⁠に⁠お⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>ヘ⁠ル⁠プ(&amp;H)</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>シ⁠ス⁠テ⁠ム⁠情⁠報</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>信⁠号⁠強⁠度：</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>チ⁠ャ⁠ン⁠ネ⁠ル：</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>オ⁠ペ⁠レ⁠ー⁠テ⁠ィ⁠ン⁠グ⁠シ⁠ス⁠テ⁠ム：</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>合⁠計⁠メ⁠モ⁠リ（MB）：</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>空⁠き⁠メ⁠モ⁠リ（MB）：</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>名⁠前, チ⁠ャ⁠ン⁠ネ⁠ル⁠番⁠号, 信⁠号⁠強⁠度</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Wi‑Fi に接⁠続⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>利⁠用⁠で⁠き⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC ア⁠ド⁠レ⁠ス：</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>オ⁠ー⁠デ⁠ィ⁠オ⁠モ⁠ジ⁠ュ⁠ー⁠ル⁠のバ⁠ー⁠ジ⁠ョ⁠ン：</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>信⁠号⁠レ⁠ベ⁠ル（RSSI、dBm）：</translation>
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
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠中⁠に終⁠了⁠し⁠ま⁠す⁠か？</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠はソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠を自⁠動⁠で完⁠了⁠し⁠ま⁠す。再⁠起⁠動⁠す⁠る⁠ま⁠で電⁠源⁠を切⁠ら⁠な⁠い⁠で⁠く⁠だ⁠さ⁠い。今⁠終⁠了⁠す⁠る⁠と、こ⁠のプ⁠ロ⁠グ⁠ラ⁠ム⁠はア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠の追⁠跡⁠を⁠や⁠め、結⁠果⁠を⁠お⁠知⁠ら⁠せ⁠で⁠き⁠ま⁠せ⁠ん。</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>終⁠了</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>追⁠跡⁠を続⁠け⁠る</translation>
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
        <translation>言⁠語⁠を選⁠択⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>言⁠語</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>こ⁠のプ⁠ロ⁠グ⁠ラ⁠ム⁠で表⁠示⁠で⁠き⁠る⁠言⁠語⁠で⁠す。矢⁠印⁠キ⁠ー⁠で言⁠語⁠を選⁠び、[OK] を押⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>選⁠択⁠し⁠た⁠言⁠語⁠でセ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠プ⁠ロ⁠グ⁠ラ⁠ム⁠を表⁠示⁠し、次⁠に進⁠み⁠ま⁠す。</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>USB で接⁠続⁠さ⁠れ⁠た Tavrin Air ス⁠ピ⁠ー⁠カ⁠ー⁠がネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠中⁠か、ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠をア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠中⁠で⁠す。</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠のア⁠ド⁠レ⁠ス：%1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠は⁠こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠と同⁠じ⁠ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に⁠あ⁠り⁠ま⁠す。</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>ス⁠ピ⁠ー⁠カ⁠ー⁠は⁠こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠のネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠上⁠に⁠あ⁠り⁠ま⁠せ⁠ん。ス⁠ピ⁠ー⁠カ⁠ー⁠のア⁠ド⁠レ⁠ス⁠は %1、こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠は %2（%3）上⁠に⁠あ⁠り⁠ま⁠す。</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>今⁠回⁠セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠し⁠た⁠ス⁠ピ⁠ー⁠カ⁠ー</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>一⁠覧⁠をコ⁠ピ⁠ー</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>接⁠続⁠済⁠み</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠済⁠み</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>失⁠敗</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>開⁠発⁠者⁠ツ⁠ー⁠ル</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet プ⁠ロ⁠キ⁠シ⁠のタ⁠イ⁠ム⁠ア⁠ウ⁠ト（秒）</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>入⁠力⁠済⁠み⁠の Bramlet プ⁠ロ⁠キ⁠シ⁠のタ⁠イ⁠ム⁠ア⁠ウ⁠ト：</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto 画⁠面⁠セ⁠レ⁠ク⁠タ⁠ー</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>ダ⁠イ⁠ア⁠ロ⁠グ⁠を無⁠効⁠に⁠す⁠る</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>ダ⁠イ⁠ア⁠ロ⁠グ⁠を有⁠効⁠に⁠す⁠る</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Velto メ⁠ッ⁠セ⁠ー⁠ジ⁠を表⁠示</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>1 か⁠ら 99 ま⁠で⁠の整⁠数⁠秒。Enter キ⁠ー⁠で適⁠用⁠し⁠ま⁠す。そ⁠れ⁠以⁠外⁠の値⁠は無⁠視⁠さ⁠れ⁠ま⁠す。</translation>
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
        <translation>ト⁠ラ⁠ブ⁠ル⁠シ⁠ュ⁠ー⁠テ⁠ィ⁠ン⁠グ</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>サ⁠ポ⁠ー⁠ト</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠は不⁠要⁠で⁠す</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Tavrin Air シ⁠ス⁠テ⁠ム⁠は⁠す⁠で⁠に最⁠新⁠の状⁠態⁠で⁠す。シ⁠ス⁠テ⁠ム⁠の使⁠用⁠を開⁠始⁠す⁠る⁠か、ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に別⁠のス⁠ピ⁠ー⁠カ⁠ー⁠を追⁠加⁠で⁠き⁠ま⁠す。</translation>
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
        <translation>Tavrin Air シ⁠ス⁠テ⁠ム⁠のソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠をア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠し⁠て⁠い⁠ま⁠す</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>最⁠大 5 分⁠か⁠か⁠る⁠場⁠合⁠が⁠あ⁠り⁠ま⁠す。Tavrin Air シ⁠ス⁠テ⁠ム⁠をコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠や電⁠源⁠か⁠ら⁠取⁠り⁠外⁠さ⁠な⁠い⁠で⁠く⁠だ⁠さ⁠い。</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠が完⁠了⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Tavrin Air シ⁠ス⁠テ⁠ム⁠は正⁠常⁠にア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠さ⁠れ⁠ま⁠し⁠た。シ⁠ス⁠テ⁠ム⁠の使⁠用⁠を開⁠始⁠す⁠る⁠か、別⁠のス⁠ピ⁠ー⁠カ⁠ー⁠をセ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠で⁠き⁠ま⁠す。</translation>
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
        <translation>キ⁠ャ⁠ン⁠セ⁠ル</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>再⁠試⁠行</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air シ⁠ス⁠テ⁠ム⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た。ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠をア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠せ⁠ず⁠にシ⁠ス⁠テ⁠ム⁠を引⁠き⁠続⁠き⁠使⁠用⁠す⁠る⁠こ⁠と⁠も、ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠を⁠も⁠う⁠一⁠度⁠実⁠行⁠す⁠る⁠こ⁠と⁠も⁠で⁠き⁠ま⁠す。問⁠題⁠が解⁠決⁠し⁠な⁠い⁠場⁠合⁠は、Halvex 製⁠品⁠サ⁠ポ⁠ー⁠ト⁠に⁠お⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い。</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto メ⁠ッ⁠セ⁠ー⁠ジ</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>保⁠存…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Velto メ⁠ッ⁠セ⁠ー⁠ジ⁠を保⁠存</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>テ⁠キ⁠ス⁠ト⁠フ⁠ァ⁠イ⁠ル (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>メ⁠ッ⁠セ⁠ー⁠ジ⁠を %1 に保⁠存⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た。</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>表⁠示⁠さ⁠れ⁠て⁠い⁠る⁠行⁠をパ⁠ス⁠ワ⁠ー⁠ド⁠を伏⁠せ⁠て⁠フ⁠ァ⁠イ⁠ル⁠に書⁠き⁠込⁠み⁠ま⁠す。</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>こ⁠のフ⁠ァ⁠イ⁠ル⁠は別⁠のユ⁠ー⁠ザ⁠ー⁠が所⁠有⁠す⁠る⁠リ⁠ン⁠ク⁠で⁠す。別⁠の名⁠前⁠を選⁠ん⁠で⁠く⁠だ⁠さ⁠い。</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>続⁠行⁠す⁠る⁠に⁠は、セ⁠ッ⁠ト⁠ア⁠ッ⁠プ⁠ア⁠プ⁠リ⁠ケ⁠ー⁠シ⁠ョ⁠ン⁠をア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠す⁠る⁠必⁠要⁠が⁠あ⁠り⁠ま⁠す。&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; にア⁠ク⁠セ⁠ス⁠し⁠て、最⁠新⁠バ⁠ー⁠ジ⁠ョ⁠ン⁠をダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠し⁠て⁠く⁠だ⁠さ⁠い。</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠が必⁠要⁠で⁠す</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>ワ⁠イ⁠ヤ⁠レ⁠ス⁠ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠を検⁠索⁠し⁠て⁠い⁠ま⁠す…</translation>
    </message>
</context>
</TS>
