<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00003</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>允許此使用者使用喇叭</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>此使用者無法開啟喇叭的序列埠，而且這部電腦上沒有安裝可以授予此權限的輔助程式。請在終端機中執行下列任一操作，然後選擇「再次檢查」。</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>從原始碼資料夾安裝喇叭的存取規則（sudo 會詢問您的密碼），然後拔下喇叭並重新插上：</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>或者將此使用者加入「dialout」群組，然後登出並重新登入：</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>喇叭的序列埠仍然拒絕此使用者。請執行上面的任一指令，然後選擇「再次檢查」。</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>再次檢查</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>安裝存取規則的指令</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>將此使用者加入 dialout 群組的指令</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>複製安裝存取規則的指令</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>複製將此使用者加入 dialout 群組的指令</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>指令已複製。</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>若要手動連線，請在下方輸入 IP 網路設定。</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP：</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>自動取得 IP 位址</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>使用固定 IP 位址</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP 位址：</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>閘道 IP：</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1：</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>格式無效</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2：</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Proxy 伺服器：</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Proxy 連接埠：</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>請輸入位址，例如 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>請輸入子網路遮罩，例如 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>這是網路本身的位址</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>這是網路的廣播位址</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>閘道必須位於同一子網路中</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>閘道不能是喇叭本身的位址</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>請輸入伺服器名稱或位址，不要包含 http:// 或空格</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>請輸入 1 到 65535 之間的連接埠</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>將傳送：自動指派 IP (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>將傳送：IP %1，遮罩 %2，閘道 %3，DNS %4，%5，代理伺服器 %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>無</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>將傳送：IP %1，遮罩 %2，閘道 %3，DNS %4，%5，不使用代理伺服器</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>若要解決此問題，請將 Halvex Tavrin Air 與電腦中斷連接，然後拔除 Tavrin Air 的電源。若已裝上電池，請取下電池後再重新裝回。
接著，結束本應用程式並重新啟動，然後依照指示設定您的喇叭。 </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>發生錯誤</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>請連接電源</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>若要繼續，請使用隨附的電源轉接器將喇叭連接至交流電源。</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>找不到喇叭。請透過 USB 連接喇叭，或以 --port 指定其連接埠。</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>已連接多個喇叭。請以 --serial 或 --port 選擇一個：</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>喇叭沒有回應。請拔下後重新插入，然後再試一次。</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>無法開啟連接埠 %1：%2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>無效的值：%1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>找不到網路 %1。若為隱藏網路，請指定 --security。</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>已連線至 %1。</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>喇叭無法加入 %1。請檢查密碼。</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>喇叭軟體已是最新版本。</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>喇叭軟體已更新。</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>更新失敗。請稍後再試。</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>命令列上絕不接受密碼。請使用 --passphrase-file 檔案 或 --passphrase-stdin。</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>正在等待下一個喇叭…（按 Ctrl+C 停止）</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>正在連線至 %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>正在下載更新… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>正在安裝更新… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>設定已傳送；不等待連線。</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>喇叭未連接到 Wi-Fi 網路，因此無法更新。請先使用 tavrin-air-cli setup 進行設定。</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>網路 %1 需要密碼。請使用 --passphrase-file 檔案 或 --passphrase-stdin 提供。</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>原因不明。</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>該連接埠已不存在。請重新插上喇叭。</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>此使用者無權使用該連接埠。請使用 Tavrin Air Wi-Fi 設定程式安裝序列埠存取規則，或向管理員尋求協助。</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>另一個程式正在使用該連接埠（%1）。請關閉該程式後再試一次。</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>殘留的鎖定檔佔用了該連接埠。請重新啟動電腦，或請管理員刪除該鎖定檔。</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>該連接埠屬於此電腦的另一位使用者。請拔下喇叭後重新插入，或請該使用者登出。</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>電腦尚未設定喇叭的序列埠。請管理員檢查 USB 序列驅動程式。</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>另一個驅動程式佔用了喇叭。請關閉可能使用喇叭的程式，然後拔下喇叭並重新插入。</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>另一個程式正在使用該連接埠。請關閉該程式後再試一次。</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>產品 ID</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>軟體版本</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>通訊協定版本</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>電池</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>音訊模組</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>網路</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>電量低</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>正常</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>已連線</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>未連線</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>就緒</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>未就緒</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>訊號強度</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>訊號格</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>頻道</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>安全性類型</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>加密方式</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>網路</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>密碼檔案 %1 並非只屬於您：它屬於其他使用者，或其他人可以讀取。未傳送任何內容。請將其設為您自己的私人檔案 (chmod 600 %1)，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>用法：%1 [選項] 命令</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>不需視窗，設定透過 USB 連接的 Tavrin Air 喇叭。</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>找到的每個喇叭及其識別資訊與狀態</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>喇叭可看到的 Wi-Fi 網路</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>將喇叭連上 Wi-Fi 網路</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>更新喇叭的軟體</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>%1 命令的選項：</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>顯示此說明。</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>顯示版本。</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>使用 %1 上的喇叭，不論其 USB 識別資訊為何（可重複）。</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>使用具有此序號的喇叭。</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>在標準輸出上列印一份 JSON 文件。</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>等待插入喇叭的秒數（預設為 10）。</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>網路的名稱。</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>安全性類型：none、wep、wpa 或 wpa2（預設：依掃描結果）。</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>加密方式：aes 或 tkip（預設：依掃描結果，否則 wpa2 用 aes，wpa 用 tkip）。</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>從 %1 讀取密碼或 WEP 金鑰。</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>從標準輸入讀取密碼或 WEP 金鑰。</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>喇叭的新名稱；{serial} 和 {n} 會被替換。</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>靜態 IP 位址（需要 --mask 和 --gateway）。</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>子網路遮罩。</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>閘道位址。</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>慣用 DNS 伺服器。</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>其他 DNS 伺服器。</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Proxy 伺服器。</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>等待喇叭加入網路的秒數（預設為 180）。</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>不等待喇叭加入網路。</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>逐一設定喇叭，直到按下 Ctrl+C。</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>絕不接受以引數提供的密碼或金鑰：請使用 --passphrase-file 或 --passphrase-stdin。</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>結束代碼：</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>用法錯誤</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>沒有喇叭</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>喇叭沒有回應或已中斷連線</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>加入網路失敗（逾時、密碼錯誤）</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>輸入無效</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>無法存取連接埠</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>已中斷（Ctrl+C）</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>已終止（SIGTERM）</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>秒數</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>加密方式</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>主機:連接埠</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>請指定一個命令：%1、%2、%3 或 %4。</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>不明的命令：%1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 需要秒數。</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 屬於 %2 命令。</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>%1 命令需要 %2。</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 可用的值為 none、wep、wpa 或 wpa2。</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 可用的值為 aes 或 tkip。</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>請指定 %1 或 %2 其中之一，不能同時指定。</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1、%2、%3 和 %4 需要 %5。</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 需要 %2 和 %3。</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 需要 %2。</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 會在每個喇叭插入時逐一處理；請移除 %2。</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>不明的選項：%1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>%1 後缺少值。</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>%1 後有非預期的值。</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>請嘗試執行「%1 --help」以取得更多資訊。</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>使用這台電腦所連線的 Wi-Fi 網路，並採用喇叭看到的安全性類型。</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>從 NetworkManager 取得這台電腦 Wi-Fi 網路已儲存的密碼。從不提示輸入。</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>這台電腦的網路</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>這台電腦以 5 GHz 連線到 %1；喇叭只能加入 2.4 GHz 網路。請選擇路由器的 2.4 GHz 網路名稱。</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 是隱藏網路：請選擇「其他…」，名稱會自動填入。</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>喇叭暫時看不到 %1。請將喇叭移近路由器；清單會自動重新整理。</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>使用這台電腦的密碼</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>這台電腦未分享密碼；請自行輸入。</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager 未回報這台電腦的 Wi-Fi 網路。</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager 拒絕分享這台電腦網路已儲存的密碼。</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager 中沒有這台電腦網路已儲存的密碼。</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>用法：%1 [選項]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>將透過 USB 連接的 Tavrin Air 喇叭連上您的 Wi-Fi 網路。</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>顯示此說明。</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>顯示版本。</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>使用 %1 上的喇叭，不論其 USB 識別資訊為何（可重複）。</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>路徑</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>開發人員選項：</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>將序列埠通訊記錄到 ~/Desktop/veltolog（密碼已遮蔽）。</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>將兩個 USB 轉序列埠轉接器視為喇叭。</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>您的喇叭已設定完成</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;現在可以拔除 USB 連接線了。&lt;/p&gt;
&lt;p&gt;使用 AirPlay：&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;將您的 iPod touch、iPad 或 iPhone 連上同一個 Wi‑Fi 網路。&lt;/li&gt;
&lt;li&gt;在裝置上開啟音樂 App。&lt;/li&gt;
&lt;li&gt;將音樂 App 中的音量滑桿移至刻度的下方三分之一範圍內。&lt;/li&gt;
&lt;li&gt;點一下 AirPlay 圖示。&lt;/li&gt;
&lt;li&gt;在喇叭列表中選擇 Tavrin Air 系統。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;按一下這裡&lt;/a&gt;註冊您的產品。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>新增其他喇叭</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>您的喇叭已設定完成</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;現在可以拔除 USB 連接線了。&lt;/p&gt;
&lt;p&gt;使用 AirPlay：&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;將您的 iPod touch、iPad 或 iPhone 連上同一個 Wi‑Fi 網路。&lt;/li&gt;
&lt;li&gt;在裝置上開啟音樂 App。&lt;/li&gt;
&lt;li&gt;將音樂 App 中的音量滑桿移至刻度的下方三分之一範圍內。&lt;/li&gt;
&lt;li&gt;點一下 AirPlay 圖示。&lt;/li&gt;
&lt;li&gt;在喇叭列表中選擇 Tavrin Air 系統。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;按一下這裡&lt;/a&gt;註冊您的產品。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>新增其他喇叭</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>無法連線至您的網路。密碼可能不正確。請重新輸入密碼後再試一次，或嘗試其他網路。</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>關閉此訊息。設定畫面會再次開啟，您可以重新輸入密碼或選擇其他網路。</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>序列埠存取規則安裝失敗。</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>安裝喇叭的序列埠存取規則時發生問題。請聯絡 Halvex 產品支援部門。</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>請拔除喇叭後再重新插上</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>已成功安裝喇叭的序列埠存取規則。請拔除喇叭後再重新插上，然後再次執行本程式以繼續。</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>稍後重新連接</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>立即重新連接</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>序列埠存取規則已安裝</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>本程式現在可以使用喇叭了。如果喇叭已連接但設定程式找不到它，請拔下喇叭後重新插入。</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>繼續</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>輸入文字：</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>傳回的文字：</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>喇叭已加入網路。</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>喇叭無法加入網路。</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>喇叭軟體已更新。</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>喇叭軟體已是最新版本。</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>喇叭軟體更新失敗。</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>顯示</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>本程式的授權合約。請使用方向鍵和翻頁鍵閱讀。</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>返回語言選擇。</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>接受授權合約並繼續設定。</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>zh_TW</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>正在安裝喇叭的序列埠存取規則，請稍候…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>序列埠存取規則已在安裝中。</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>此電腦缺少安裝序列埠存取規則的工具。請從套件重新安裝 Tavrin Air Wi‑Fi 設定程式。</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>管理員密碼要求已被關閉，因此未安裝序列埠存取規則。</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>此使用者無權安裝序列埠存取規則。請聯絡電腦的管理員。</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>無法安裝序列埠存取規則。</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>喇叭名稱</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>輸入網路密碼</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>請在下方輸入您的 Wi‑Fi 網路資訊。如果您有多台 Tavrin Air，請取一個方便辨識該系統的專屬名稱，例如「Halvex 客廳喇叭」。</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>安全性類型</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>輸入 Wi‑Fi 網路名稱</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>無法傳送這些設定：請輸入網路名稱並選擇其安全性類型，然後再按一次「連線」。</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>多個 USB 連線</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>偵測到多個 USB 連線。一次只能設定一台 Tavrin Air 系統。請拔除其他 Halvex 系統。</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>請選擇您的網路，並在下方輸入網路密碼。如果您有多台 Tavrin Air，請取一個方便辨識該系統的專屬名稱，例如「Halvex 客廳喇叭」。</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>喇叭名稱</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>選擇 Wi‑Fi 網路</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>輸入網路密碼</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>密碼至少需要 8 個字元。</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>密碼太長：最多 63 個字元（帶重音的字母和中文等非拉丁字元按兩個或更多計算），或正好 64 位十六進位數字。</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>WEP 金鑰為 5 或 13 個字元，或 10 或 26 位十六進位數字（0–9、A–F）。</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>密碼中包含換行符號或其他不可見字元。請重新輸入。</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>此網路名稱無法依接收時的原樣傳回喇叭，因此無法從這裡讓喇叭連線至該網路。請選擇其他網路。</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>無法傳送這些設定：請輸入網路名稱並選擇其安全性類型，然後再按一次「連線」。</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>使用與 %1 相同的網路和密碼</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>若要繼續，請使用隨附的 USB 連接線將 Tavrin Air 系統連接至這台電腦。請確認 Tavrin Air 系統已接上電源。如果 USB 連接線已經連接，請嘗試拔除後再重新連接。</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB 連線中斷</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB 連線</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>若要繼續，請使用隨附的 USB 連接線將 Tavrin Air 系統連接至這台電腦。請確認 Tavrin Air 系統已接上電源。如果 USB 連接線已經連接，請嘗試拔除後再重新連接。</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>無法開啟喇叭的序列埠</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>另一個程式正在使用喇叭的序列埠。請關閉下方列出的程式；序列埠一旦空閒，設定將自動繼續。</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>另一個程式正在使用喇叭的序列埠，但無法確定是哪一個。請關閉可能使用該序列埠的其他程式，例如終端機或序列埠工具；序列埠一旦空閒，設定將自動繼續。</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>喇叭的序列埠被殘留的鎖定檔佔用。請重新啟動電腦，或請管理員刪除該鎖定檔。</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>喇叭的序列埠屬於此電腦的另一位使用者。請拔下喇叭後重新插入，或請該使用者登出。</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>喇叭已連接，但電腦尚未設定它的序列埠。請拔下喇叭後重新插入。如果仍然不行，請讓管理員檢查電腦的 USB 序列驅動程式。</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>喇叭已連接，但被另一個驅動程式佔用。請關閉可能使用它的程式，然後拔下喇叭並重新插入。</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>無法開啟喇叭的序列埠。請拔下喇叭後重新插入。</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>此使用者無法使用喇叭的序列埠。請拔下喇叭並重新插上。如果仍然無效，請讓管理員安裝喇叭的存取規則，或者將此使用者加入「dialout」群組（sudo usermod -aG dialout $USER）並重新登入。序列埠一旦可以開啟，設定便會自動繼續。</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>允許存取</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>或者從原始碼資料夾安裝存取規則，然後拔下喇叭並重新插上：</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>安裝存取規則的指令</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>將喇叭加入網路</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; 設定程式</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>將喇叭加入網路</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>無</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>正在連線至您的網路。這最多可能需要 2 分鐘，請稍候…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>正在取消連線…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>設定完成</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>正在下載更新…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>正在安裝更新…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP 位址：</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*必填</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>產品 ID：</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>序號：</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>軟體版本：</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Tavrin Air 系統更新失敗。請檢查網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air 系統更新失敗。您可以繼續使用系統而不更新軟體，也可以嘗試重新執行更新。如果問題持續發生，請聯絡 Halvex 產品支援部門。</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock 已開啟</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>網路：</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>電腦資訊</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Tavrin Air 系統更新失敗。請檢查 Tavrin Air 系統與電腦之間的 USB 連線，然後嘗試重新執行更新。如果問題持續發生，請聯絡 Halvex 產品支援部門。</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>訊號強度：</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>頻道：</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>作業系統：</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>記憶體總量 (MB)：</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>可用記憶體 (MB)：</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>名稱, 頻道編號, 訊號強度</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>未連線至 Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC 位址：</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>音訊模組版本：</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>訊號位準 (RSSI, dBm)：</translation>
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
        <translation>要在喇叭更新時結束嗎？</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>喇叭會自行完成軟體更新。在重新啟動之前，請保持通電。如果現在結束，本程式將不再追蹤這次更新，也無法告訴您更新結果。</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>繼續追蹤</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>請選擇您的語言。</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>本程式可顯示的語言。請使用方向鍵選擇一種語言，然後按「確定」。</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>以所選語言顯示設定程式並繼續。</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>透過 USB 連接的 Tavrin Air 喇叭正在加入網路或更新軟體。</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>喇叭的位址：%1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>喇叭與這台電腦在同一個網路中。</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>喇叭不在這台電腦的網路中：喇叭的位址是 %1，這台電腦在 %2（%3）中。</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>本次設定的喇叭</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>複製清單</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>開發人員工具</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet 代理伺服器逾時（秒）</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>已輸入的 Bramlet 代理伺服器逾時：</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto 畫面選擇器</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>停用對話方塊</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>啟用對話方塊</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>檢視 Velto 訊息</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>1 到 99 之間的整數秒。按 Enter 套用；其他值將被忽略。</translation>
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
        <translation>疑難排解</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>支援</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>無須更新軟體</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>您的 Tavrin Air 系統已是最新版本。您可以開始使用系統，或將其他喇叭加入網路。</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>正在更新 Tavrin Air 系統軟體</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>這最多可能需要 5 分鐘。請勿將 Tavrin Air 系統與電腦或電源中斷連接。</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>軟體更新成功</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Tavrin Air 系統已成功更新。您可以開始使用系統，或設定其他喇叭。</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>軟體更新失敗</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air 系統更新失敗。您可以繼續使用系統而不更新軟體，也可以嘗試重新執行更新。如果問題持續發生，請聯絡 Halvex 產品支援部門。</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto 訊息</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>儲存…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>儲存 Velto 訊息</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>無法將訊息儲存至 %1。</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>將顯示的行寫入檔案，密碼已遮蔽。</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>此檔案是屬於其他使用者的連結。請選擇其他名稱。</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>您必須更新設定程式軟體才能繼續。請前往 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; 下載最新版本。</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>需要更新軟體</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>正在搜尋無線網路…</translation>
    </message>
</context>
</TS>
