<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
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
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Salli tälle käyttäjälle kaiuttimen käyttö</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Tämä käyttäjä ei saa avata kaiuttimen sarjaporttia, eikä tähän tietokoneeseen ole asennettu apuohjelmaa, joka voisi sallia sen. Tee päätteessä jokin seuraavista ja valitse sitten ”Tarkista uudelleen”.</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Asenna kaiuttimen käyttöoikeussääntö lähdekoodikansiosta (sudo kysyy salasanaasi), irrota sitten kaiutin ja kytke se uudelleen:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Tai lisää tämä käyttäjä ryhmään ”dialout”, kirjaudu sitten ulos ja takaisin sisään:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>Kaiuttimen sarjaportti torjuu yhä tämän käyttäjän. Suorita jokin yllä olevista komennoista ja valitse sitten ”Tarkista uudelleen”.</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Tarkista uudelleen</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Komento, joka asentaa käyttöoikeussäännön</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Komento, joka lisää tämän käyttäjän ryhmään dialout</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>Kopioi komento, joka asentaa käyttöoikeussäännön</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>Kopioi komento, joka lisää tämän käyttäjän ryhmään dialout</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>Komento on kopioitu.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Jos haluat muodostaa yhteyden manuaalisesti, anna IP-verkkoasetukset alla.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Automaattinen IP-määritys</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Kiinteä IP-määritys</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-osoite:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Aliverkon peite:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>Yhdyskäytävän IP:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Virheellinen muoto</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Välityspalvelin:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Välitysportti:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Anna osoite, esimerkiksi 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Anna aliverkon peite, esimerkiksi 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Tämä on itse verkon osoite</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Tämä on verkon yleislähetysosoite</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>Yhdyskäytävän on oltava samassa aliverkossa</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>Yhdyskäytävä ei voi olla kaiuttimen oma osoite</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Anna palvelimen nimi tai osoite ilman http://-alkua ja välilyöntejä</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Anna portti väliltä 1–65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Lähetetään: automaattinen IP-osoitteen määritys (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Lähetetään: IP %1, peite %2, yhdyskäytävä %3, DNS %4, %5, välityspalvelin %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Lähetetään: IP %1, peite %2, yhdyskäytävä %3, DNS %4, %5, ei välityspalvelinta</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Ratkaise ongelma irrottamalla Halvex Tavrin Air tietokoneesta ja irrottamalla sitten Tavrin Air virtalähteestä. Jos laitteessa on akku, irrota akku ja asenna se takaisin.
Sulje sitten tämä sovellus ja käynnistä se uudelleen. Asenna kaiutin ohjeiden mukaisesti. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Tapahtui virhe</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Kytke virta</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Jatka kytkemällä kaiutin verkkovirtaan mukana toimitetulla verkkolaitteella.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Kaiutinta ei löytynyt. Liitä kaiutin USB:llä tai anna sen portti valitsimella --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Useita kaiuttimia on liitetty. Valitse yksi valitsimella --serial tai --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>Kaiutin ei vastaa. Irrota se, liitä se uudelleen ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Porttia %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Virheellinen arvo: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Verkkoa %1 ei löytynyt. Anna piilotetulle verkolle --security.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Yhdistetty verkkoon %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>Kaiutin ei voinut liittyä verkkoon %1. Tarkista salasana.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>Kaiuttimen ohjelmisto on ajan tasalla.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>Kaiuttimen ohjelmisto päivitettiin.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>Päivitys epäonnistui. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Salasanaa ei koskaan oteta vastaan komentorivillä. Käytä valitsinta --passphrase-file TIEDOSTO tai --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Peruutettu.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Odotetaan seuraavaa kaiutinta… (Ctrl+C lopettaa)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Yhdistetään verkkoon %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Etsitään päivitystä…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Ladataan päivitystä… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Asennetaan päivitystä… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Asetukset lähetetty; yhteyttä ei odoteta.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>Kaiutin ei ole Wi-Fi-verkossa, joten sitä ei voi päivittää. Asenna se ensin komennolla tavrin-air-cli setup.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>Verkko %1 vaatii salasanan. Anna se valitsimella --passphrase-file TIEDOSTO tai --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>Syy ei ole tiedossa.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>Porttia ei enää ole. Liitä kaiutin uudelleen.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Tämä käyttäjä ei saa käyttää porttia. Asenna sarjaportin käyttöoikeussääntö Tavrin Air Wi-Fi -asennusohjelmalla tai pyydä apua järjestelmänvalvojalta.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Toinen ohjelma käyttää porttia (%1). Sulje se ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>Jäljelle jäänyt lukkotiedosto estää portin. Käynnistä tietokone uudelleen tai pyydä järjestelmänvalvojaa poistamaan lukkotiedosto.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>Portti kuuluu tämän tietokoneen toiselle käyttäjälle. Irrota kaiutin ja liitä se uudelleen tai pyydä toista käyttäjää kirjautumaan ulos.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>Tietokone ei ole ottanut kaiuttimen sarjaporttia käyttöön. Pyydä järjestelmänvalvojaa tarkistamaan USB-sarjaohjain.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>Toinen ohjain on ottanut kaiuttimen käyttöönsä. Sulje ohjelmat, jotka saattavat käyttää sitä, ja irrota sitten kaiutin ja liitä se uudelleen.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Toinen ohjelma käyttää porttia. Sulje se ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC-osoite</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>tuotetunnus</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>ohjelmistoversio</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>protokollaversio</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>akku</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>päivitys käynnissä</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>äänimoduuli</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>verkko</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>heikko</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>hyvä</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>ei</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>yhdistetty</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>ei yhdistetty</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>valmis</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>ei valmis</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>SIGNAALI</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>PALKIT</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>KANAVA</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>SUOJAUS</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>SALAUS</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>VERKKO</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>Salasanatiedosto %1 ei ole vain sinun: se kuuluu toiselle käyttäjälle, tai muut voivat lukea sen. Mitään ei lähetetty. Tee siitä omasi ja yksityinen (chmod 600 %1) ja yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Käyttö: %1 [valitsimet] KOMENTO</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Asentaa USB:llä liitetyt Tavrin Air -kaiuttimet ilman ikkunaa.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Komennot:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>jokainen löydetty kaiutin tunnisteineen ja tiloineen</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>Wi-Fi-verkot, jotka kaiutin näkee</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>liitä kaiutin Wi-Fi-verkkoon</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>päivitä kaiuttimen ohjelmisto</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Komennon %1 valitsimet:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Näytä tämä ohje.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Näytä versio.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>Käytä polussa %1 olevaa kaiutinta sen USB-tunnisteesta riippumatta (voi toistaa).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Käytä kaiutinta, jolla on tämä sarjanumero.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Tulosta yksi JSON-dokumentti vakiotulosteeseen.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Sekunnit, jotka odotetaan kaiuttimen liittämistä (oletus 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>Verkon nimi.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>Suojaustyyppi: none, wep, wpa tai wpa2 (oletus: haun mukaan).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>Salaus: aes tai tkip (oletus: haun mukaan, muuten aes wpa2:lle ja tkip wpa:lle).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Lue salasana tai WEP-avain tiedostosta %1.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Lue salasana tai WEP-avain vakiosyötteestä.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>Kaiuttimen uusi nimi; {serial} ja {n} täytetään.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Kiinteä IP-osoite (vaatii valitsimet --mask ja --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Aliverkon peite.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Yhdyskäytävän osoite.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Ensimmäinen DNS-palvelin.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Toinen DNS-palvelin.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Välityspalvelin.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Sekunnit, jotka odotetaan kaiuttimen liittymistä verkkoon (oletus 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>Älä odota kaiuttimen liittymistä verkkoon.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Asenna kaiutin toisensa jälkeen, kunnes painetaan Ctrl+C.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>Salasanaa tai avainta ei koskaan oteta vastaan argumenttina: käytä valitsinta --passphrase-file tai --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Paluuarvot:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>valmis</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>virheellinen käyttö</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>ei kaiutinta</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>kaiutin ei vastaa tai katosi</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>verkkoon liittyminen epäonnistui (aikakatkaisu, väärä salasana)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>päivitys epäonnistui</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>virheellinen syöte</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>porttiin ei pääse</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>keskeytetty (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>lopetettu (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>POLKU</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>SARJANRO</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SEKUNNIT</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NIMI</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>TYYPPI</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>SALAUS</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>TIEDOSTO</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>OSOITE</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>PEITE</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>PALVELIN:PORTTI</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Anna yksi komento: %1, %2, %3 tai %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Tuntematon komento: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 vaatii sekuntimäärän.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 kuuluu komentoon %2.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>Komento %1 vaatii valitsimen %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 hyväksyy arvot none, wep, wpa tai wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 hyväksyy arvot aes tai tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Anna joko %1 tai %2, ei molempia.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 ja %4 vaativat valitsimen %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 vaatii valitsimet %2 ja %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 vaatii arvon %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 ottaa jokaisen kaiuttimen sitä mukaa kuin se liitetään; jätä %2 pois.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Tuntematon valitsin: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Arvo puuttuu valitsimen %1 jälkeen.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Odottamaton arvo valitsimen %1 jälkeen.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Lisätietoja: '%1 --help'.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Käytä Wi-Fi-verkkoa, jossa tämä tietokone on, sillä suojauksella, jonka kaiutin näkee sille.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Hae tämän tietokoneen Wi-Fi-verkon tallennettu salasana NetworkManagerilta. Ei koskaan kysy.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Tämän tietokoneen verkko</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Tämä tietokone on verkossa %1 5 GHz:n taajuudella; kaiutin liittyy vain 2,4 GHz:n verkkoihin. Valitse reitittimesi 2,4 GHz:n verkon nimi.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 on piilotettu verkko: valitse Muu…, niin sen nimi on valmiiksi täytetty.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>Kaiutin ei vielä näe verkkoa %1. Siirrä kaiutin lähemmäs reititintä; luettelo uusiutuu itsestään.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Käytä tämän tietokoneen salasanaa</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Tämä tietokone ei jakanut salasanaa; kirjoita se.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager ei ilmoita tälle tietokoneelle Wi-Fi-verkkoa.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager kieltäytyi jakamasta tämän tietokoneen verkon tallennettua salasanaa.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManagerilla ei ole tallennettua salasanaa tämän tietokoneen verkolle.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Käyttö: %1 [valitsimet]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Liittää USB:llä liitetyn Tavrin Air -kaiuttimen Wi-Fi-verkkoosi.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Näytä tämä ohje.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Näytä versio.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>Käytä polussa %1 olevaa kaiutinta sen USB-tunnisteesta riippumatta (voi toistaa).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>POLKU</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Kehittäjävalitsin:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Kirjaa sarjaliikenne (salasanat peitettyinä) hakemistoon ~/Desktop/veltolog.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Hyväksy kaksi USB–sarja-sovitinta kaiuttimiksi.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Kaiutin on nyt asennettu</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Voit nyt irrottaa USB-kaapelin.&lt;/p&gt;
&lt;p&gt;AirPlayn käyttäminen:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Yhdistä iPod touch, iPad tai iPhone samaan Wi‑Fi-verkkoon.&lt;/li&gt;
&lt;li&gt;Käynnistä laitteessa musiikkisovellus.&lt;/li&gt;
&lt;li&gt;Siirrä musiikkisovelluksen äänenvoimakkuuden liukusäädin asteikon alimpaan kolmannekseen.&lt;/li&gt;
&lt;li&gt;Napauta AirPlay-kuvaketta.&lt;/li&gt;
&lt;li&gt;Valitse kaiutinluettelosta Tavrin Air -järjestelmä.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Rekisteröi tuotteesi &lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;napsauttamalla tätä&lt;/a&gt;.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Lisää kaiutin</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Valmis</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Kaiutin on nyt asennettu</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Voit nyt irrottaa USB-kaapelin.&lt;/p&gt;
&lt;p&gt;AirPlayn käyttäminen:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Yhdistä iPod touch, iPad tai iPhone samaan Wi‑Fi-verkkoon.&lt;/li&gt;
&lt;li&gt;Käynnistä laitteessa musiikkisovellus.&lt;/li&gt;
&lt;li&gt;Siirrä musiikkisovelluksen äänenvoimakkuuden liukusäädin asteikon alimpaan kolmannekseen.&lt;/li&gt;
&lt;li&gt;Napauta AirPlay-kuvaketta.&lt;/li&gt;
&lt;li&gt;Valitse kaiutinluettelosta Tavrin Air -järjestelmä.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Rekisteröi tuotteesi &lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;napsauttamalla tätä&lt;/a&gt;.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Hae päivitykset</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Lisää kaiutin</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Valmis</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Yhteyden muodostaminen epäonnistui</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Verkkoon ei voitu muodostaa yhteyttä. Salasana saattaa olla väärä. Anna salasana uudelleen ja yritä uudelleen tai kokeile toista verkkoa.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Sulkee tämän viestin. Asennusnäkymä avautuu uudelleen, jotta voit kirjoittaa salasanan uudelleen tai valita toisen verkon.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Sarjaportin käyttöoikeussäännön asennus epäonnistui.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Kaiuttimen sarjaportin käyttöoikeussäännön asennuksessa ilmeni ongelma. Ota yhteyttä Halvexin tuotetukeen.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Yritä uudelleen</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Irrota kaiutin ja liitä se uudelleen</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>Kaiuttimen sarjaportin käyttöoikeussääntö on asennettu. Irrota kaiutin, liitä se uudelleen ja jatka käynnistämällä tämä ohjelma uudelleen.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Liitä myöhemmin</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Liitä nyt</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>Sarjaportin käyttöoikeussääntö on asennettu</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Tämä ohjelma voi nyt käyttää kaiutinta. Jos kaiutin on kytketty eikä asennus löydä sitä, irrota kaiutin ja kytke se uudelleen.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Jatka</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Kirjoita teksti:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Palautettu teksti:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Tyhjennä</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>Kaiutin on liittynyt verkkoon.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>Kaiutin ei voinut liittyä verkkoon.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>Kaiuttimen ohjelmisto on päivitetty.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>Kaiuttimen ohjelmisto on jo ajan tasalla.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>Kaiuttimen ohjelmistopäivitys epäonnistui.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Näytä</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Käyttöoikeussopimus</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Hyväksy</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Käyttöoikeussopimus</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>Tämän ohjelman käyttöoikeussopimus. Lue se nuolinäppäimillä ja sivunvaihtonäppäimillä.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Palaa kielen valintaan.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Hyväksyy käyttöoikeussopimuksen ja jatkaa asennusta.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>fi_FI</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Kaiuttimen sarjaportin käyttöoikeussääntöä asennetaan. Odota…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>Sarjaportin käyttöoikeussääntöä asennetaan jo.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Tietokoneesta puuttuvat sarjaportin käyttöoikeussäännön asennustyökalut. Asenna Tavrin Air Wi‑Fi -asennusohjelma uudelleen sen paketista.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>Järjestelmänvalvojan salasanan pyyntö suljettiin, joten sarjaportin käyttöoikeussääntöä ei asennettu.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Tällä käyttäjällä ei ole lupaa asentaa sarjaportin käyttöoikeussääntöä. Ota yhteys tietokoneen järjestelmänvalvojaan.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>Sarjaportin käyttöoikeussääntöä ei voitu asentaa.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Kaiuttimen nimi</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Anna verkon salasana</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Näytä salasana</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Anna Wi‑Fi-verkon tiedot alla. Jos sinulla on useampi kuin yksi Tavrin Air, valitse yksilöllinen nimi, josta tunnistat järjestelmän, esimerkiksi ”Halvex olohuoneen kaiutin”.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Suojaustyyppi</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Anna Wi‑Fi-verkon nimi</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Näitä asetuksia ei voi lähettää: anna verkon nimi, valitse sen suojaus ja valitse sitten Yhdistä uudelleen.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Useita USB-yhteyksiä</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Havaittiin useita USB-yhteyksiä. Voit asentaa vain yhden Tavrin Air -järjestelmän kerrallaan. Irrota ylimääräiset Halvex-järjestelmät.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Valitse verkko ja anna verkon salasana alla. Jos sinulla on useampi kuin yksi Tavrin Air, valitse yksilöllinen nimi, josta tunnistat järjestelmän, esimerkiksi ”Halvex olohuoneen kaiutin”.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Kaiuttimen nimi</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Valitse Wi‑Fi-verkko</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Anna verkon salasana</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Näytä salasana</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>Salasanassa on oltava vähintään 8 merkkiä.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Salasana on liian pitkä: enintään 63 merkkiä (ääkköset ja muut kuin latinalaiset kirjaimet lasketaan kahdeksi tai useammaksi) tai tasan 64 heksadesimaalinumeroa.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>WEP-avaimessa on 5 tai 13 merkkiä tai 10 tai 26 heksadesimaalinumeroa (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Salasanassa on rivinvaihto tai muu näkymätön merkki. Kirjoita se uudelleen.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>Tämän verkon nimeä ei voi lähettää takaisin kaiuttimeen täsmälleen sellaisena kuin se vastaanotettiin, joten kaiutin ei voi liittyä siihen täältä. Valitse toinen verkko.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Näitä asetuksia ei voi lähettää: anna verkon nimi, valitse sen suojaus ja valitse sitten Yhdistä uudelleen.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Käytä samaa verkkoa ja salasanaa kuin %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Jatka liittämällä Tavrin Air -järjestelmä tähän tietokoneeseen mukana toimitetulla USB-kaapelilla. Varmista, että Tavrin Air -järjestelmä on kytketty virtalähteeseen. Jos USB-kaapeli on jo liitetty, kokeile irrottaa se ja liittää se uudelleen.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB-yhteys katkesi</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB-yhteys</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Jatka liittämällä Tavrin Air -järjestelmä tähän tietokoneeseen mukana toimitetulla USB-kaapelilla. Varmista, että Tavrin Air -järjestelmä on kytketty virtalähteeseen. Jos USB-kaapeli on jo liitetty, kokeile irrottaa se ja liittää se uudelleen.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>Kaiuttimen sarjaporttia ei voi avata</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Toinen ohjelma käyttää kaiuttimen sarjaporttia. Sulje alla mainittu ohjelma. Asennus jatkuu itsestään heti, kun portti vapautuu.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Toinen ohjelma käyttää kaiuttimen sarjaporttia, mutta sitä ei voi tunnistaa. Sulje muut ohjelmat, jotka voivat käyttää porttia, kuten pääte tai sarjaporttityökalu. Asennus jatkuu itsestään heti, kun portti vapautuu.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Jäljelle jäänyt lukkotiedosto estää kaiuttimen sarjaportin. Käynnistä tietokone uudelleen tai pyydä järjestelmänvalvojaa poistamaan lukkotiedosto.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>Kaiuttimen sarjaportti kuuluu tietokoneen toiselle käyttäjälle. Irrota kaiutin ja kytke se uudelleen tai pyydä toista käyttäjää kirjautumaan ulos.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>Kaiutin on kytketty, mutta tietokone ei ole ottanut sen sarjaporttia käyttöön. Irrota kaiutin ja kytke se uudelleen. Jos se ei auta, pyydä järjestelmänvalvojaa tarkistamaan tietokoneen USB-sarjaohjain.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>Kaiutin on kytketty, mutta toinen ohjain on ottanut sen haltuunsa. Sulje ohjelmat, jotka saattavat käyttää sitä, ja irrota sitten kaiutin ja kytke se uudelleen.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>Kaiuttimen sarjaporttia ei voitu avata. Irrota kaiutin ja kytke se uudelleen.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Tämä käyttäjä ei saa käyttää kaiuttimen sarjaporttia. Irrota kaiutin ja kytke se uudelleen. Jos se ei auta, pyydä järjestelmänvalvojaa asentamaan kaiuttimen käyttöoikeussääntö tai lisää tämä käyttäjä ryhmään ”dialout” (sudo usermod -aG dialout $USER) ja kirjaudu uudelleen sisään. Asennus jatkuu itsestään heti, kun portti aukeaa.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Salli käyttö</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Tai asenna käyttöoikeussääntö lähdekoodikansiosta, irrota sitten kaiutin ja kytke se uudelleen:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Komento, joka asentaa käyttöoikeussäännön</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Lisää kaiutin verkkoon</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; -asennusohjelma</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Lisää kaiutin verkkoon</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Muodostetaan yhteyttä verkkoon. Tämä voi kestää jopa 2 minuuttia. Odota…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Peruutetaan yhteyttä…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Asennus valmis</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Etsitään päivitystä…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Ladataan päivitystä…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Asennetaan päivitystä…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-osoite:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Pakollinen</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>Tuotetunnus:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Sarjanumero:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Ohjelmistoversio:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Muu…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Lisäasetukset</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Tavrin Air -järjestelmän päivitys epäonnistui. Tarkista verkkoyhteys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air -järjestelmän päivitys epäonnistui. Voit jatkaa järjestelmän käyttöä päivittämättä ohjelmistoa tai yrittää päivitystä uudelleen. Jos ongelma toistuu, ota yhteyttä Halvexin tuotetukeen.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock päällä</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Verkko:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Tietokoneen tiedot</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Tavrin Air -järjestelmän päivitys epäonnistui. Tarkista Tavrin Air -järjestelmän ja tietokoneen välinen USB-yhteys ja yritä päivitystä uudelleen. Jos ongelma toistuu, ota yhteyttä Halvexin tuotetukeen.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Järjestelmän tiedot</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Signaalin voimakkuus:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Kanava:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>Käyttöjärjestelmä:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Muisti yhteensä (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Vapaa muisti (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Verkot</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Nimi, Kanavan numero, Voimakkuus</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Ei yhteyttä Wi‑Fi-verkkoon</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Ei käytettävissä</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC-osoite:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Äänimoduulin versio:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Signaalitaso (RSSI, dBm):</translation>
    </message>
    <message>
        <source>01204</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdateDialog</name>
    <message>
        <source>01287</source>
        <translation>Lopetetaanko, kun kaiutin päivittyy?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>Kaiutin viimeistelee ohjelmistopäivityksensä itse. Pidä se virransyötössä, kunnes se on käynnistynyt uudelleen. Jos lopetat nyt, tämä ohjelma lakkaa seuraamasta päivitystä eikä voi kertoa, miten se päättyi.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Jatka seuraamista</translation>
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
        <translation>Valitse kieli.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>Kielet, joilla tämä ohjelma voidaan näyttää. Valitse kieli nuolinäppäimillä ja paina sitten OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Näyttää asennusohjelman valitulla kielellä ja jatkaa.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>USB:llä liitetty Tavrin Air -kaiutin liittyy verkkoon tai päivittää ohjelmistoaan.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>Kaiuttimen osoite: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>Kaiutin on samassa verkossa kuin tämä tietokone.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>Kaiutin ei ole tämän tietokoneen verkossa: kaiuttimen osoite on %1, ja tämä tietokone on verkossa %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>Tällä kerralla asennetut kaiuttimet</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Kopioi luettelo</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>yhdistetty</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>päivitetty</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>epäonnistui</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Kehittäjätyökalut</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet-välityspalvelimen aikakatkaisu (sekuntia)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Annettu Bramlet-välityspalvelimen aikakatkaisu:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>sekuntia</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto-näytön valinta</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Poista valintaikkunat käytöstä</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Ota valintaikkunat käyttöön</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Näytä Velto-viestit</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Kokonaiset sekunnit 1–99. Ota käyttöön painamalla Enter; muut arvot ohitetaan.</translation>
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
        <translation>Vianmääritys</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Tuki</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Ohjelmistopäivitystä ei tarvita</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Tavrin Air -järjestelmäsi on jo ajan tasalla. Voit alkaa käyttää järjestelmää tai lisätä verkkoon toisen kaiuttimen.</translation>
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
        <translation>Tavrin Air -järjestelmän ohjelmistoa päivitetään</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Tämä voi kestää jopa 5 minuuttia. Älä irrota Tavrin Air -järjestelmää tietokoneesta tai virtalähteestä.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Ohjelmistopäivitys onnistui</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Tavrin Air -järjestelmä on päivitetty. Voit alkaa käyttää järjestelmää tai asentaa toisen kaiuttimen.</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Ohjelmistopäivitys epäonnistui</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air -järjestelmän päivitys epäonnistui. Voit jatkaa järjestelmän käyttöä päivittämättä ohjelmistoa tai yrittää päivitystä uudelleen. Jos ongelma toistuu, ota yhteyttä Halvexin tuotetukeen.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto-viestit</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Tallenna…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Tallenna Velto-viestit</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Viestejä ei voitu tallentaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Kirjoittaa näytetyt rivit tiedostoon salasanat peitettyinä.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>Tiedosto on linkki, joka kuuluu toiselle käyttäjälle. Valitse toinen nimi.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Asennusohjelma on päivitettävä, jotta voit jatkaa. Lataa uusin versio osoitteesta &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Ohjelmistopäivitys tarvitaan</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Etsitään langattomia verkkoja…</translation>
    </message>
</context>
</TS>
