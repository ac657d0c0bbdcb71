<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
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
        <source>00001</source>
        <translation>Der kræves en administratoradgangskode</translation>
    </message>
    <message>
        <source>00002</source>
        <translation>Højttalerens adgangsregel for den serielle port er endnu ikke installeret, og installationen kræver en administratoradgangskode. Kør dette program igen, og indtast en administratoradgangskode, når systemet beder om det, eller bed din administrator om hjælp.</translation>
    </message>
    <message>
        <source>00003</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Indtast dine IP-netværksindstillinger nedenfor for at oprette forbindelse manuelt.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Automatisk IP-tildeling</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Statisk IP-tildeling</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-adresse:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Undernetmaske:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>Gateway-IP:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Ugyldigt format</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Proxyport:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Angiv en adresse som f.eks. 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Angiv en undernetmaske som f.eks. 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Dette er selve netværkets adresse</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Dette er netværkets broadcastadresse</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>Gatewayen skal ligge i samme undernet</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>Gatewayen kan ikke være højttalerens egen adresse</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Angiv et servernavn eller en adresse uden http:// og uden mellemrum</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Angiv en port fra 1 til 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Sendes: automatisk IP-tildeling (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Sendes: IP %1, maske %2, gateway %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>ingen</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Du kan løse problemet ved at frakoble Halvex Tavrin Air fra computeren og derefter fra strømmen. Hvis der er sat et batteri i, skal du tage batteriet ud og sætte det i igen.
Afslut derefter dette program, og start det igen. Følg vejledningen for at konfigurere din højttaler. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Der opstod en fejl</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Tilslut strøm</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Slut højttaleren til stikkontakten med den medfølgende strømadapter for at fortsætte.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Ingen højttaler fundet. Tilslut højttaleren via USB, eller angiv dens port med --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Flere højttalere er tilsluttet. Vælg én med --serial eller --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>Højttaleren svarer ikke. Frakobl den, tilslut den igen, og prøv igen.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Porten %1 kan ikke åbnes: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Ugyldig værdi: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Netværket %1 blev ikke fundet. Angiv --security for et skjult netværk.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Forbundet til %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>Højttaleren kunne ikke forbinde til %1. Kontrollér adgangskoden.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>Højttalerens software er opdateret.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>Højttalerens software blev opdateret.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>Opdateringen mislykkedes. Prøv igen senere.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>En adgangskode modtages aldrig på kommandolinjen. Brug --passphrase-file FIL eller --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Annulleret.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Venter på den næste højttaler… (Ctrl+C for at stoppe)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Forbinder til %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Søger efter en opdatering…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Henter opdateringen… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Installerer opdateringen… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Indstillinger sendt; venter ikke på forbindelsen.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Din højttaler er nu konfigureret</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Du kan nu frakoble USB-kablet.&lt;/p&gt;
&lt;p&gt;Sådan bruger du AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Forbind din iPod touch, iPad eller iPhone til det samme Wi-Fi-netværk.&lt;/li&gt;
&lt;li&gt;Start en musikapp på din enhed.&lt;/li&gt;
&lt;li&gt;Flyt lydstyrkeskyderen i musikappen ned i den nederste tredjedel af skalaen.&lt;/li&gt;
&lt;li&gt;Tryk på AirPlay-ikonet.&lt;/li&gt;
&lt;li&gt;Vælg Tavrin Air-systemet på listen over højttalere.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klik her&lt;/a&gt; for at registrere dit produkt.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <translation>Tilføj højttaler</translation>
    </message>
    <message>
        <source>00046</source>
        <translation>Færdig</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Din højttaler er nu konfigureret</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Du kan nu frakoble USB-kablet.&lt;/p&gt;
&lt;p&gt;Sådan bruger du AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Forbind din iPod touch, iPad eller iPhone til det samme Wi-Fi-netværk.&lt;/li&gt;
&lt;li&gt;Start en musikapp på din enhed.&lt;/li&gt;
&lt;li&gt;Flyt lydstyrkeskyderen i musikappen ned i den nederste tredjedel af skalaen.&lt;/li&gt;
&lt;li&gt;Tryk på AirPlay-ikonet.&lt;/li&gt;
&lt;li&gt;Vælg Tavrin Air-systemet på listen over højttalere.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klik her&lt;/a&gt; for at registrere dit produkt.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <translation>Søg opdateringer</translation>
    </message>
    <message>
        <source>00045</source>
        <translation>Tilføj højttaler</translation>
    </message>
    <message>
        <source>00046</source>
        <translation>Færdig</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Kan ikke oprette forbindelse</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Der kunne ikke oprettes forbindelse til dit netværk. Adgangskoden er muligvis forkert. Indtast den igen, og prøv igen, eller prøv et andet netværk.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Lukker denne meddelelse. Konfigurationsskærmen åbnes igen, så du kan indtaste adgangskoden igen eller vælge et andet netværk.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Adgangsreglen kunne ikke installeres.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Der opstod et problem under installationen af højttalerens adgangsregel for den serielle port. Kontakt Halvex produktsupport.</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Frakobl højttaleren, og tilslut den igen</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>Højttalerens adgangsregel for den serielle port er blevet installeret. Frakobl højttaleren, tilslut den igen, og kør derefter dette program igen for at fortsætte.</translation>
    </message>
    <message>
        <source>00013</source>
        <translation>Tilslut senere</translation>
    </message>
    <message>
        <source>00014</source>
        <translation>Tilslut nu</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>Adgangsreglen for den serielle port er installeret</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Programmet kan nu bruge højttaleren. Hvis højttaleren er tilsluttet, og opsætningen ikke finder den, skal du tage højttalerens stik ud og sætte det i igen.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Fortsæt</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Indtast tekst:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Returneret tekst:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Ryd</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Licensaftale</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Licensaftale</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>Licensaftalen for dette program. Brug piletasterne og sidetasterne til at læse den.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Går tilbage til valg af sprog.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Accepterer licensaftalen og fortsætter installationen.</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Højttalerens adgangsregel for den serielle port installeres. Vent venligst…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>Adgangsreglen for den serielle port er allerede ved at blive installeret.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Computeren mangler værktøjerne til at installere adgangsreglen for den serielle port. Geninstaller Tavrin Air Wi-Fi Setup fra dens pakke.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>Anmodningen om administratoradgangskoden blev lukket, så adgangsreglen for den serielle port blev ikke installeret.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Denne bruger må ikke installere adgangsreglen for den serielle port. Spørg computerens administrator.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>Adgangsreglen for den serielle port kunne ikke installeres.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Højttalernavn</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Indtast netværksadgangskode</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Vis adgangskode</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Indtast oplysningerne om dit Wi-Fi-netværk nedenfor. Hvis du har mere end én Tavrin Air, skal du vælge et entydigt navn, som gør det nemt at genkende systemet, f.eks. »Halvex-højttaler i stuen«.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Sikkerhedstype</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Indtast Wi-Fi-netværkets navn</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Disse indstillinger kan ikke sendes: Angiv et netværksnavn, vælg sikkerhedstypen, og tryk derefter på Forbind igen.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Flere USB-forbindelser</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Der er registreret flere USB-forbindelser. Du kan kun konfigurere ét Tavrin Air-system ad gangen. Frakobl de øvrige Halvex-systemer.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Vælg dit netværk, og indtast adgangskoden til netværket nedenfor. Hvis du har mere end én Tavrin Air, skal du vælge et entydigt navn, som gør det nemt at genkende systemet, f.eks. »Halvex-højttaler i stuen«.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Højttalernavn</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Vælg dit Wi-Fi-netværk</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Indtast netværksadgangskode</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Vis adgangskode</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>Adgangskoden skal have mindst 8 tegn.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Adgangskoden er for lang: højst 63 tegn (bogstaver som æ, ø og å og ikke-latinske bogstaver tæller dobbelt eller mere) eller præcis 64 hexadecimale cifre.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>En WEP-nøgle har 5 eller 13 tegn eller 10 eller 26 hexadecimale cifre (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Adgangskoden indeholder et linjeskift eller et andet usynligt tegn. Skriv den igen.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Disse indstillinger kan ikke sendes: Angiv et netværksnavn, vælg sikkerhedstypen, og tryk derefter på Forbind igen.</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Slut Tavrin Air-systemet til denne computer med det medfølgende USB-kabel for at fortsætte. Sørg for, at Tavrin Air-systemet er tilsluttet strøm. Hvis USB-kablet allerede er tilsluttet, kan du prøve at frakoble det og tilslutte det igen.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB-forbindelsen er afbrudt</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB-forbindelse</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Slut Tavrin Air-systemet til denne computer med det medfølgende USB-kabel for at fortsætte. Sørg for, at Tavrin Air-systemet er tilsluttet strøm. Hvis USB-kablet allerede er tilsluttet, kan du prøve at frakoble det og tilslutte det igen.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>Højttalerens serielle port kan ikke åbnes</translation>
    </message>
    <message>
        <source>00461</source>
        <translation>Denne bruger må ikke bruge højttalerens serielle port. Tag højttalerens stik ud, og sæt det i igen. Hvis det ikke hjælper, mangler adgangsreglen for den serielle port: Kør programmet igen, og indtast en administratoradgangskode, når systemet beder om den, eller bed din administrator om hjælp.</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Et andet program bruger højttalerens serielle port. Luk programmet nedenfor. Opsætningen fortsætter af sig selv, så snart porten er ledig.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Højttalerens serielle port er blokeret af en efterladt låsefil. Genstart computeren, eller bed din administrator om at fjerne låsefilen.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>Højttalerens serielle port tilhører en anden bruger af computeren. Tag højttalerens stik ud, og sæt det i igen, eller bed den anden bruger om at logge af.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>Højttaleren er tilsluttet, men computeren har ikke oprettet dens serielle port. Tag højttalerens stik ud, og sæt det i igen. Hvis det ikke hjælper, skal du bede din administrator om at kontrollere computerens USB-serielle driver.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>Højttaleren er tilsluttet, men en anden driver har overtaget den. Luk programmer, der kan bruge den, og tag derefter højttalerens stik ud, og sæt det i igen.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>Højttalerens serielle port kunne ikke åbnes. Tag højttalerens stik ud, og sæt det i igen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Føj din højttaler til netværket</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Opsætningsprogram til Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi-Fi&lt;sup&gt;®&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Føj din højttaler til netværket</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Opretter forbindelse til dit netværk. Det kan tage op til 2 minutter. Vent venligst…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Annullerer forbindelsen...</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Opsætningen er fuldført</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Søger efter opdatering…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Henter opdatering…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Installerer opdatering…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-adresse:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Påkrævet</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>Produkt-id:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Andet...</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Avanceret opsætning</translation>
    </message>
    <message>
        <source>00097</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Opdateringen af Tavrin Air-systemet mislykkedes. Kontroller netværksforbindelsen, og prøv igen.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Opdateringen af Tavrin Air-systemet mislykkedes. Du kan fortsætte med at bruge systemet uden at opdatere softwaren, eller du kan prøve at køre opdateringen igen. Hvis problemet fortsætter, skal du kontakte Halvex produktsupport.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock er til</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Netværk:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Computeroplysninger</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Opdateringen af Tavrin Air-systemet mislykkedes. Kontroller USB-forbindelsen mellem Tavrin Air-systemet og computeren, og prøv at køre opdateringen igen. Hvis problemet fortsætter, skal du kontakte Halvex produktsupport.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Systemoplysninger</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Signalstyrke:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Samlet hukommelse (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Ledig hukommelse (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Navn, Kanalnummer, Styrke</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Ikke forbundet til Wi-Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Ikke tilgængelig</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC-adresse:</translation>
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
        <translation>Vælg dit sprog.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>De sprog, som programmet kan vises på. Vælg et med piletasterne, og tryk derefter på OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Viser installationsprogrammet på det valgte sprog og fortsætter.</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Udviklerværktøjer</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet-proxy-timeout (sekunder)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Indtastet Bramlet-proxy-timeout:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto-skærmvælger</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Deaktiver dialoger</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Aktivér dialoger</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Vis Velto-meddelelser</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Hele sekunder fra 1 til 99. Tryk på Enter for at anvende; alt andet ignoreres.</translation>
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
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Support</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Ingen softwareopdatering nødvendig</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Dit Tavrin Air-system er allerede opdateret. Du kan begynde at bruge systemet eller føje endnu en højttaler til netværket.</translation>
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
        <translation>Opdaterer softwaren på dit Tavrin Air-system</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Det kan tage op til 5 minutter. Frakobl ikke Tavrin Air-systemet fra computeren eller fra strømmen.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Softwareopdateringen er gennemført</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Tavrin Air-systemet er blevet opdateret. Du kan begynde at bruge systemet eller konfigurere endnu en højttaler.</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Softwareopdateringen mislykkedes</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Opdateringen af Tavrin Air-systemet mislykkedes. Du kan fortsætte med at bruge systemet uden at opdatere softwaren, eller du kan prøve at køre opdateringen igen. Hvis problemet fortsætter, skal du kontakte Halvex produktsupport.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto-meddelelser</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Gem…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Gem Velto-meddelelser</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Meddelelserne kunne ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Skriver de viste linjer til en fil med adgangskoder skjult.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Du skal opdatere opsætningsprogrammet for at fortsætte. Gå til &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; for at hente den nyeste version.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Softwareopdatering påkrævet</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Søger efter trådløse netværk…</translation>
    </message>
</context>
</TS>
