<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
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
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>A hangszóró használatának engedélyezése ennek a felhasználónak</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Ez a felhasználó nem nyithatja meg a hangszóró soros portját, és ezen a számítógépen nincs telepítve olyan segédprogram, amely ezt engedélyezhetné. Hajtsa végre az alábbiak egyikét egy terminálban, majd válassza az „Ellenőrzés újra” lehetőséget.</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Telepítse a hangszóró hozzáférési szabályát a forráskönyvtárból (a sudo kéri a jelszavát), majd húzza ki és dugja be újra a hangszórót:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Vagy adja hozzá ezt a felhasználót a „dialout” csoporthoz, majd jelentkezzen ki és be újra:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>A hangszóró soros portja továbbra is elutasítja ezt a felhasználót. Futtassa a fenti parancsok egyikét, majd válassza az „Ellenőrzés újra” lehetőséget.</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Ellenőrzés újra</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>A hozzáférési szabályt telepítő parancs</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>A felhasználót a dialout csoporthoz adó parancs</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>A hozzáférési szabályt telepítő parancs másolása</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>A felhasználót a dialout csoporthoz adó parancs másolása</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>A parancs a vágólapra került.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>A kézi csatlakozáshoz adja meg alább az IP-hálózati beállításokat.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Automatikus IP-cím</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Statikus IP-cím</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-cím:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Alhálózati maszk:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>Átjáró IP-címe:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Érvénytelen formátum</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Proxykiszolgáló:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Proxyport:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Adjon meg egy címet, például: 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Adjon meg egy alhálózati maszkot, például: 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Ez maga a hálózat címe</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Ez a hálózat szórási címe</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>Az átjárónak ugyanabban az alhálózatban kell lennie</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>Az átjáró nem lehet a hangszóró saját címe</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Adjon meg egy kiszolgálónevet vagy címet http:// és szóközök nélkül</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Adjon meg egy portot 1 és 65535 között</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Elküldésre kerül: automatikus IP-címkiosztás (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Elküldésre kerül: IP %1, maszk %2, átjáró %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Elküldésre kerül: IP %1, maszk %2, átjáró %3, DNS %4, %5, proxy nélkül</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>A probléma megoldásához válassza le a Halvex Tavrin Air készüléket a számítógépről, majd húzza ki a Tavrin Air tápkábelét. Ha akkumulátor is csatlakozik hozzá, vegye ki, majd helyezze vissza.
Ezután lépjen ki ebből az alkalmazásból, és indítsa el újra. A hangszóró beállításához kövesse az utasításokat. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Hiba történt</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Csatlakoztassa a tápellátást</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>A folytatáshoz csatlakoztassa a hangszórót az elektromos hálózathoz a mellékelt hálózati adapterrel.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Nem található hangszóró. Csatlakoztassa a hangszórót USB-n, vagy adja meg a portját a --port kapcsolóval.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Több hangszóró van csatlakoztatva. Válasszon egyet a --serial vagy a --port kapcsolóval:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>A hangszóró nem válaszol. Húzza ki, csatlakoztassa újra, és próbálja újra.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>A(z) %1 port nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Érvénytelen érték: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>A(z) %1 hálózat nem található. Rejtett hálózathoz adja meg a --security kapcsolót.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Csatlakozva: %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>A hangszóró nem tudott csatlakozni ehhez: %1. Ellenőrizze a jelszót.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>A hangszóró szoftvere naprakész.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>A hangszóró szoftvere frissült.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>A frissítés sikertelen. Próbálja újra később.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Jelszót a parancssor soha nem fogad el. Használja a --passphrase-file FÁJL vagy a --passphrase-stdin kapcsolót.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Megszakítva.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Várakozás a következő hangszóróra… (Ctrl+C a leállításhoz)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Csatlakozás: %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Frissítés keresése…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>A frissítés letöltése… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>A frissítés telepítése… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>A beállítások elküldve; a csatlakozásra nem vár.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>A hangszóró nincs Wi-Fi-hálózaton, ezért nem tud frissíteni. Előbb végezze el a beállítását a tavrin-air-cli setup paranccsal.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>A(z) %1 hálózathoz jelszó kell. Adja meg a --passphrase-file FÁJL vagy a --passphrase-stdin kapcsolóval.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>Az ok nem ismert.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>A port már nem létezik. Csatlakoztassa újra a hangszórót.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Ez a felhasználó nem használhatja a portot. Telepítse a soros port hozzáférési szabályát a Tavrin Air Wi-Fi beállítóalkalmazással, vagy kérjen segítséget a rendszergazdától.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Egy másik program használja a portot (%1). Zárja be, és próbálja újra.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>Egy visszamaradt zárolási fájl blokkolja a portot. Indítsa újra a számítógépet, vagy kérje meg a rendszergazdát, hogy törölje a zárolási fájlt.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>A port a számítógép egy másik felhasználójáé. Húzza ki a hangszórót, majd csatlakoztassa újra, vagy kérje meg a másik felhasználót, hogy jelentkezzen ki.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>A számítógép nem hozta létre a hangszóró soros portját. Kérje meg a rendszergazdát, hogy ellenőrizze az USB soros illesztőprogramot.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>Egy másik illesztőprogram vette át a hangszórót. Zárja be azokat a programokat, amelyek használhatják, majd húzza ki a hangszórót, és csatlakoztassa újra.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Egy másik program használja a portot. Zárja be, és próbálja újra.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>termékazonosító</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>szoftververzió</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>protokollverzió</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>akkumulátor</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>frissítés folyamatban</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>hangmodul</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>hálózat</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>alacsony</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>rendben</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>igen</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>nem</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>csatlakozva</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>nincs csatlakozva</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>kész</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>nem kész</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>JELERŐSSÉG</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>SÁVOK</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>CSATORNA</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>BIZTONSÁG</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>TITKOSÍTÁS</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>HÁLÓZAT</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>A(z) %1 jelszófájl nem csak az Öné: egy másik felhasználóé, vagy mások is olvashatják. Semmi sem lett elküldve. Tegye a sajátjává és priváttá (chmod 600 %1), majd próbálja újra.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Használat: %1 [kapcsolók] PARANCS</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Beállítja az USB-n csatlakoztatott Tavrin Air hangszórókat, ablak nélkül.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Parancsok:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>minden talált hangszóró az azonosítójával és állapotával</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>a hangszóró által látott Wi-Fi-hálózatok</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>a hangszóró csatlakoztatása egy Wi-Fi-hálózathoz</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>a hangszóró szoftverének frissítése</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>A(z) %1 parancs kapcsolói:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Megjeleníti ezt a súgót.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Megjeleníti a verziót.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>A(z) %1 útvonalon lévő hangszóró használata, USB-azonosítójától függetlenül (ismételhető).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Az ezzel a sorozatszámmal rendelkező hangszóró használata.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Egyetlen JSON-dokumentum kiírása a szabványos kimenetre.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Ennyi másodpercig vár egy hangszóró csatlakoztatására (alapértelmezés: 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>A hálózat neve.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>A biztonsági típus: none, wep, wpa vagy wpa2 (alapértelmezés: a kereséskor észlelt).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>A titkosítás: aes vagy tkip (alapértelmezés: a kereséskor észlelt, egyébként wpa2 esetén aes, wpa esetén tkip).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>A jelszó vagy a WEP-kulcs beolvasása ebből: %1.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>A jelszó vagy a WEP-kulcs beolvasása a szabványos bemenetről.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>A hangszóró új neve; a {serial} és az {n} behelyettesítődik.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Statikus IP-cím (a --mask és a --gateway is kell hozzá).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Alhálózati maszk.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Az átjáró címe.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Első DNS-kiszolgáló.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Második DNS-kiszolgáló.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Proxykiszolgáló.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Ennyi másodpercig vár, hogy a hangszóró csatlakozzon a hálózathoz (alapértelmezés: 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>Nem vár arra, hogy a hangszóró csatlakozzon a hálózathoz.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Egymás után beállítja a hangszórókat a Ctrl+C lenyomásáig.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>Jelszót vagy kulcsot soha nem fogad el argumentumként: használja a --passphrase-file vagy a --passphrase-stdin kapcsolót.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Kilépési kódok:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>kész</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>hibás használat</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>nincs hangszóró</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>a hangszóró nem válaszol vagy elveszett</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>a hálózathoz való csatlakozás sikertelen (időtúllépés, hibás jelszó)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>a frissítés sikertelen</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>érvénytelen bemenet</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>a port nem érhető el</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>megszakítva (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>leállítva (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>ÚTVONAL</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>SOROZATSZÁM</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>MÁSODPERC</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NÉV</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>TÍPUS</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>TITKOSÍTÁS</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>FÁJL</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>CÍM</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>MASZK</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>GAZDAGÉP:PORT</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Adjon meg egy parancsot: %1, %2, %3 vagy %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Ismeretlen parancs: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>A(z) %1 kapcsolóhoz másodpercek száma kell.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>A(z) %1 a(z) %2 parancshoz tartozik.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>A(z) %1 parancshoz szükséges: %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>A(z) %1 értéke lehet: none, wep, wpa vagy wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>A(z) %1 értéke lehet: aes vagy tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Vagy a(z) %1, vagy a(z) %2 kapcsolót adja meg, ne mindkettőt.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>A(z) %1, %2, %3 és %4 kapcsolóhoz szükséges: %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>A(z) %1 kapcsolóhoz szükséges: %2 és %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>A(z) %1 értéke: %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>A(z) %1 minden hangszórót a csatlakoztatásakor vesz át; hagyja el ezt: %2.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Ismeretlen kapcsoló: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Hiányzó érték ez után: %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Váratlan érték ez után: %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>További információ: „%1 --help”.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Annak a Wi-Fi-hálózatnak a használata, amelyen ez a számítógép van, a hangszóró által látott biztonsági típussal.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>A számítógép Wi-Fi-hálózatának mentett jelszava a NetworkManagertől. Soha nem kérdez rá.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Ennek a számítógépnek a hálózata</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Ez a számítógép a(z) %1 hálózaton van 5 GHz-en; a hangszóró csak 2,4 GHz-es hálózatokhoz csatlakozik. Válassza az útválasztó 2,4 GHz-es hálózatnevét.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>A(z) %1 rejtett hálózat: válassza az Egyéb… lehetőséget, és a neve már ki lesz töltve.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>A hangszóró még nem látja a(z) %1 hálózatot. Vigye a hangszórót közelebb az útválasztóhoz; a lista magától megújul.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>A számítógép jelszavának használata</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Ez a számítógép nem osztotta meg a jelszót; írja be.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>A NetworkManager nem jelez Wi-Fi-hálózatot ehhez a számítógéphez.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>A NetworkManager megtagadta a számítógép hálózata mentett jelszavának megosztását.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>A NetworkManager nem tárol mentett jelszót a számítógép hálózatához.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Használat: %1 [kapcsolók]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Csatlakoztatja az USB-n keresztül bedugott Tavrin Air hangszórót a Wi-Fi-hálózatához.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Megjeleníti ezt a súgót.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Megjeleníti a verziót.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>A(z) %1 útvonalon lévő hangszóró használata, USB-azonosítójától függetlenül (ismételhető).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>ÚTVONAL</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Fejlesztői kapcsoló:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Naplózza a soros forgalmat (a jelszavakat elrejtve) a ~/Desktop/veltolog mappába.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Két USB–soros átalakítót hangszóróként fogad el.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>A hangszóró beállítása kész</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Most már kihúzhatja az USB-kábelt.&lt;/p&gt;
&lt;p&gt;Az AirPlay használata:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Csatlakoztassa iPod touch, iPad vagy iPhone készülékét ugyanahhoz a Wi‑Fi-hálózathoz.&lt;/li&gt;
&lt;li&gt;Indítson el egy zenei alkalmazást a készülékén.&lt;/li&gt;
&lt;li&gt;A zenei alkalmazásban állítsa a hangerő-csúszkát a skála alsó harmadába.&lt;/li&gt;
&lt;li&gt;Koppintson az AirPlay ikonra.&lt;/li&gt;
&lt;li&gt;Válassza ki a Tavrin Air rendszert a hangszórók listájában.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Kattintson ide&lt;/a&gt; a termék regisztrálásához.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Újabb hangszóró hozzáadása</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Befejezés</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>A hangszóró beállítása kész</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Most már kihúzhatja az USB-kábelt.&lt;/p&gt;
&lt;p&gt;Az AirPlay használata:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Csatlakoztassa iPod touch, iPad vagy iPhone készülékét ugyanahhoz a Wi‑Fi-hálózathoz.&lt;/li&gt;
&lt;li&gt;Indítson el egy zenei alkalmazást a készülékén.&lt;/li&gt;
&lt;li&gt;A zenei alkalmazásban állítsa a hangerő-csúszkát a skála alsó harmadába.&lt;/li&gt;
&lt;li&gt;Koppintson az AirPlay ikonra.&lt;/li&gt;
&lt;li&gt;Válassza ki a Tavrin Air rendszert a hangszórók listájában.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Kattintson ide&lt;/a&gt; a termék regisztrálásához.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Frissítéskeresés</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Újabb hangszóró hozzáadása</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Befejezés</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Nem sikerült csatlakozni</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Nem sikerült csatlakozni a hálózathoz. Lehet, hogy helytelen a jelszó. Írja be újra, és próbálkozzon ismét, vagy válasszon másik hálózatot.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Bezárja ezt az üzenetet. A beállítási képernyő újra megnyílik, így újra megadhatja a jelszót, vagy másik hálózatot választhat.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Nem sikerült telepíteni a soros porthoz való hozzáférési szabályt.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Hiba történt a hangszóró soros porthoz való hozzáférési szabályának telepítése közben. Forduljon a Halvex terméktámogatási szolgálatához.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Újrapróbálás</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Húzza ki a hangszórót, majd csatlakoztassa újra</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>A hangszóró soros porthoz való hozzáférési szabálya sikeresen települt. A folytatáshoz húzza ki a hangszórót, csatlakoztassa újra, majd futtassa újra ezt a programot.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Újracsatlakoztatás később</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Újracsatlakoztatás most</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>A soros port hozzáférési szabálya telepítve</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>A program mostantól használhatja a hangszórót. Ha a hangszóró csatlakoztatva van, de a beállítás nem találja, húzza ki, majd csatlakoztassa újra.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Tovább</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Szöveg megadása:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Visszaküldött szöveg:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>A hangszóró csatlakozott a hálózathoz.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>A hangszóró nem tudott csatlakozni a hálózathoz.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>A hangszóró szoftvere frissült.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>A hangszóró szoftvere már naprakész.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>A hangszóró szoftverfrissítése nem sikerült.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Megjelenítés</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Licencszerződés</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Elfogadom</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Licencszerződés</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>A program licencszerződése. Az olvasáshoz használja a nyíl- és lapozóbillentyűket.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Visszatér a nyelvválasztáshoz.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Elfogadja a licencszerződést, és folytatja a beállítást.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>hu_HU</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>A hangszóró soros porthoz való hozzáférési szabályának telepítése folyamatban van. Kérjük, várjon…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>A soros port hozzáférési szabályának telepítése már folyamatban van.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>A számítógépről hiányoznak a soros port hozzáférési szabályának telepítéséhez szükséges eszközök. Telepítse újra a Tavrin Air Wi‑Fi beállítóalkalmazást a csomagjából.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>A rendszergazdai jelszó kérését bezárták, ezért a soros port hozzáférési szabálya nem lett telepítve.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Ez a felhasználó nem telepítheti a soros port hozzáférési szabályát. Forduljon a számítógép rendszergazdájához.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>A soros port hozzáférési szabályát nem sikerült telepíteni.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Hangszóró neve</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Adja meg a hálózati jelszót</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Jelszó megjelenítése</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Adja meg alább a Wi‑Fi-hálózat adatait. Ha több Tavrin Air készüléke van, válasszon olyan egyedi nevet, amely alapján könnyen azonosíthatja a rendszert, például „Halvex nappali hangszóró”.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Biztonsági típus</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Adja meg a Wi‑Fi-hálózat nevét</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Ezek a beállítások nem küldhetők el: adja meg a hálózat nevét, válassza ki a biztonsági típusát, majd kattintson ismét a Csatlakozás gombra.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Több USB-kapcsolat</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>A program több USB-kapcsolatot észlelt. Egyszerre csak egy Tavrin Air rendszert lehet beállítani. Húzza ki a többi Halvex rendszert.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Válassza ki a hálózatot, és adja meg alább a hálózati jelszót. Ha több Tavrin Air készüléke van, válasszon olyan egyedi nevet, amely alapján könnyen azonosíthatja a rendszert, például „Halvex nappali hangszóró”.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Hangszóró neve</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Válassza ki a Wi‑Fi-hálózatot</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Adja meg a hálózati jelszót</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Jelszó megjelenítése</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>A jelszónak legalább 8 karakterből kell állnia.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>A jelszó túl hosszú: legfeljebb 63 karakter (az ékezetes és nem latin betűk kettőnek vagy többnek számítanak), vagy pontosan 64 hexadecimális számjegy.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>A WEP-kulcs 5 vagy 13 karakterből, illetve 10 vagy 26 hexadecimális számjegyből (0–9, A–F) áll.</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>A jelszó sortörést vagy más láthatatlan karaktert tartalmaz. Írja be újra.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>Ennek a hálózatnak a neve nem küldhető vissza a hangszórónak pontosan úgy, ahogy érkezett, ezért a hangszóró innen nem tud csatlakozni hozzá. Válasszon másik hálózatot.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Ezek a beállítások nem küldhetők el: adja meg a hálózat nevét, válassza ki a biztonsági típusát, majd kattintson ismét a Csatlakozás gombra.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Ugyanazt a hálózatot és jelszót használja, mint %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>A folytatáshoz csatlakoztassa a Tavrin Air rendszert ehhez a számítógéphez a mellékelt USB-kábellel. Győződjön meg arról, hogy a Tavrin Air rendszer csatlakozik a tápellátáshoz. Ha az USB-kábel már csatlakoztatva van, próbálja meg kihúzni, majd újra csatlakoztatni.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>Megszakadt az USB-kapcsolat</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB-kapcsolat</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>A folytatáshoz csatlakoztassa a Tavrin Air rendszert ehhez a számítógéphez a mellékelt USB-kábellel. Győződjön meg arról, hogy a Tavrin Air rendszer csatlakozik a tápellátáshoz. Ha az USB-kábel már csatlakoztatva van, próbálja meg kihúzni, majd újra csatlakoztatni.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>A hangszóró soros portja nem nyitható meg</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Egy másik program használja a hangszóró soros portját. Zárja be az alább megnevezett programot; a beállítás magától folytatódik, amint a port felszabadul.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Egy másik program használja a hangszóró soros portját, de nem állapítható meg, melyik. Zárja be a többi programot, amely a portot használhatja, például egy terminált vagy egy soros port eszközt; a beállítás magától folytatódik, amint a port felszabadul.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>A hangszóró soros portját egy visszamaradt zárolási fájl blokkolja. Indítsa újra a számítógépet, vagy kérje meg a rendszergazdát, hogy törölje a zárolási fájlt.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>A hangszóró soros portja a számítógép egy másik felhasználójához tartozik. Húzza ki a hangszórót, majd csatlakoztassa újra, vagy kérje meg a másik felhasználót, hogy jelentkezzen ki.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>A hangszóró csatlakoztatva van, de a számítógép nem hozta létre a soros portját. Húzza ki a hangszórót, majd csatlakoztassa újra. Ha ez nem segít, kérje meg a rendszergazdát, hogy ellenőrizze a számítógép USB soros illesztőprogramját.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>A hangszóró csatlakoztatva van, de egy másik illesztőprogram vette át. Zárja be a programokat, amelyek használhatják, majd húzza ki a hangszórót, és csatlakoztassa újra.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>A hangszóró soros portját nem sikerült megnyitni. Húzza ki a hangszórót, majd csatlakoztassa újra.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Ez a felhasználó nem használhatja a hangszóró soros portját. Húzza ki és dugja be újra a hangszórót. Ha ez nem segít, kérje meg a rendszergazdát, hogy telepítse a hangszóró hozzáférési szabályát, vagy adja hozzá ezt a felhasználót a „dialout” csoporthoz (sudo usermod -aG dialout $USER), és jelentkezzen be újra. A beállítás magától folytatódik, amint a port megnyitható.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Hozzáférés engedélyezése</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Vagy telepítse a hozzáférési szabályt a forráskönyvtárból, majd húzza ki és dugja be újra a hangszórót:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>A hozzáférési szabályt telepítő parancs</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Hangszóró hozzáadása a hálózathoz</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; beállítóalkalmazás</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Hangszóró hozzáadása a hálózathoz</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Csatlakozás a hálózathoz. Ez akár 2 percig is eltarthat. Kérjük, várjon…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Kapcsolódás megszakítása…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>A beállítás befejeződött</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Frissítés keresése…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Frissítés letöltése…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Frissítés telepítése…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-cím:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Kötelező</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>Termékazonosító:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Szoftververzió:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Egyéb…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>A Tavrin Air rendszer frissítése nem sikerült. Ellenőrizze a hálózati kapcsolatot, és próbálja újra.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>A Tavrin Air rendszer frissítése nem sikerült. A rendszert a szoftver frissítése nélkül is tovább használhatja, vagy megpróbálhatja újra futtatni a frissítést. Ha a probléma továbbra is fennáll, forduljon a Halvex terméktámogatási szolgálatához.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock aktív</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Hálózat:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Számítógép adatai</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>A Tavrin Air rendszer frissítése nem sikerült. Ellenőrizze a Tavrin Air rendszer és a számítógép közötti USB-kapcsolatot, majd próbálja újra futtatni a frissítést. Ha a probléma továbbra is fennáll, forduljon a Halvex terméktámogatási szolgálatához.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Rendszerinformáció</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Jelerősség:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Csatorna:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>Operációs rendszer:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Teljes memória (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Szabad memória (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Hálózatok</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Név, Csatornaszám, Jelerősség</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Nincs Wi‑Fi-kapcsolat</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC-cím:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Hangmodul verziója:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Jelszint (RSSI, dBm):</translation>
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
        <translation>Kilép a hangszóró frissítése közben?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>A hangszóró magától befejezi a szoftverfrissítést. Tartsa áramellátáson, amíg újra nem indul. Ha most kilép, ez a program nem követi tovább a frissítést, és nem tudja megmondani, hogyan végződött.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Követés folytatása</translation>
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
        <translation>Válassza ki a nyelvet.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>A program által megjeleníthető nyelvek. Válasszon egyet a nyílbillentyűkkel, majd nyomja meg az OK gombot.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>A kiválasztott nyelven jeleníti meg a beállítóalkalmazást, és továbblép.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>Egy USB-n csatlakoztatott Tavrin Air hangszóró hálózathoz csatlakozik, vagy frissíti a szoftverét.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>A hangszóró címe: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>A hangszóró ugyanazon a hálózaton van, mint ez a számítógép.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>A hangszóró nincs a számítógép hálózatán: a hangszóró címe %1, ez a számítógép pedig a(z) %2 (%3) hálózaton van.</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>Ebben a menetben beállított hangszórók</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Lista másolása</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>csatlakozott</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>frissítve</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>sikertelen</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Fejlesztői eszközök</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet proxy időtúllépés (másodperc)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Megadott Bramlet proxy időtúllépés:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>másodperc</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto képernyőválasztó</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Párbeszédablakok kikapcsolása</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Párbeszédablakok bekapcsolása</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Velto üzenetek megtekintése</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Egész másodperc 1 és 99 között. Az Enter billentyűvel alkalmazza; minden más érték figyelmen kívül marad.</translation>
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
        <translation>Hibaelhárítás</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Támogatás</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Nincs szükség szoftverfrissítésre</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>A Tavrin Air rendszer már naprakész. Megkezdheti a rendszer használatát, vagy újabb hangszórót adhat hozzá a hálózathoz.</translation>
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
        <translation>A Tavrin Air rendszer szoftverének frissítése</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Ez akár 5 percig is eltarthat. Ne válassza le a Tavrin Air rendszert a számítógépről, és ne húzza ki a tápkábelét.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>A szoftverfrissítés sikerült</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>A Tavrin Air rendszer frissítése sikeresen befejeződött. Megkezdheti a rendszer használatát, vagy beállíthat egy újabb hangszórót.</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>A szoftverfrissítés nem sikerült</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Újrapróbálkozás</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>A Tavrin Air rendszer frissítése nem sikerült. A rendszert a szoftver frissítése nélkül is tovább használhatja, vagy megpróbálhatja újra futtatni a frissítést. Ha a probléma továbbra is fennáll, forduljon a Halvex terméktámogatási szolgálatához.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto üzenetek</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Mentés…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Velto üzenetek mentése</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Az üzeneteket nem sikerült menteni ide: %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>A megjelenített sorokat fájlba írja, a jelszavakat elrejtve.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>A fájl egy másik felhasználóhoz tartozó hivatkozás. Válasszon másik nevet.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>A folytatáshoz frissítenie kell a beállítóalkalmazást. A legújabb verzió letöltéséhez látogasson el a következő oldalra: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Szoftverfrissítés szükséges</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Vezeték nélküli hálózatok keresése…</translation>
    </message>
</context>
</TS>
