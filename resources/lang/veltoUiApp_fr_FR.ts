<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Un mot de passe administrateur est requis</translation>
    </message>
    <message>
        <source>00002</source>
        <translation>La règle d'accès au port série de l'enceinte n'est pas encore installée et son installation nécessite un mot de passe administrateur. Veuillez relancer ce programme et saisir un mot de passe administrateur lorsque le système vous le demande, ou demandez de l'aide à votre administrateur.</translation>
    </message>
    <message>
        <source>00003</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Pour vous connecter manuellement, saisissez ci-dessous vos paramètres réseau IP.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP :</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Attribution automatique d'IP</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Attribution statique d'IP</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Masque sous-réseau :</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>IP de passerelle :</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1 :</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Format non valide</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2 :</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Serveur proxy :</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Port proxy :</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Saisissez une adresse comme 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Saisissez un masque de sous-réseau comme 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Il s'agit de l'adresse du réseau lui-même</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Il s'agit de l'adresse de diffusion du réseau</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>La passerelle doit être dans le même sous-réseau</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>La passerelle ne peut pas être l'adresse de l'enceinte</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Saisissez un nom de serveur ou une adresse, sans http:// ni espaces</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Saisissez un port de 1 à 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Sera envoyé : attribution automatique d'IP (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Sera envoyé : IP %1, masque %2, passerelle %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Pour résoudre ce problème, déconnectez l'enceinte Halvex Tavrin Air de votre ordinateur, puis débranchez la Tavrin Air du secteur. Si une batterie est installée, retirez-la, puis remettez-la en place.
Quittez ensuite cette application, puis relancez-la. Suivez les instructions pour configurer votre enceinte. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Une erreur s'est produite</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Branchez l'alimentation</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Pour continuer, branchez l'enceinte sur le secteur à l'aide de l'adaptateur secteur fourni.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Aucune enceinte trouvée. Branchez l'enceinte en USB ou indiquez son port avec --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Plusieurs enceintes sont connectées. Choisissez-en une avec --serial ou --port :</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>L'enceinte ne répond pas. Débranchez-la, rebranchez-la et réessayez.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Impossible d'ouvrir le port %1 : %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Valeur non valide : %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Le réseau %1 est introuvable. Pour un réseau masqué, indiquez --security.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Connectée à %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>L'enceinte n'a pas pu rejoindre %1. Vérifiez le mot de passe.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>Le logiciel de l'enceinte est à jour.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>Le logiciel de l'enceinte a été mis à jour.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>La mise à jour a échoué. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Un mot de passe n'est jamais accepté sur la ligne de commande. Utilisez --passphrase-file FICHIER ou --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>En attente de l'enceinte suivante… (Ctrl+C pour arrêter)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Recherche d'une mise à jour…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Téléchargement de la mise à jour… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Installation de la mise à jour… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Réglages envoyés ; sans attendre la connexion.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Votre enceinte est maintenant configurée</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Vous pouvez maintenant débrancher le câble USB.&lt;/p&gt;
&lt;p&gt;Pour utiliser AirPlay :&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Connectez votre iPod touch, iPad ou iPhone au même réseau Wi-Fi.&lt;/li&gt;
&lt;li&gt;Lancez une app de musique sur votre appareil.&lt;/li&gt;
&lt;li&gt;Placez le curseur de volume de l'app de musique dans le tiers inférieur de l'échelle.&lt;/li&gt;
&lt;li&gt;Touchez l'icône AirPlay.&lt;/li&gt;
&lt;li&gt;Sélectionnez le système Tavrin Air dans la liste des enceintes.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Cliquez ici&lt;/a&gt; pour enregistrer votre produit.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <translation>Nouvelle enceinte</translation>
    </message>
    <message>
        <source>00046</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Votre enceinte est maintenant configurée</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Vous pouvez maintenant débrancher le câble USB.&lt;/p&gt;
&lt;p&gt;Pour utiliser AirPlay :&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Connectez votre iPod touch, iPad ou iPhone au même réseau Wi-Fi.&lt;/li&gt;
&lt;li&gt;Lancez une app de musique sur votre appareil.&lt;/li&gt;
&lt;li&gt;Placez le curseur de volume de l'app de musique dans le tiers inférieur de l'échelle.&lt;/li&gt;
&lt;li&gt;Touchez l'icône AirPlay.&lt;/li&gt;
&lt;li&gt;Sélectionnez le système Tavrin Air dans la liste des enceintes.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Cliquez ici&lt;/a&gt; pour enregistrer votre produit.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>00045</source>
        <translation>Nouvelle enceinte</translation>
    </message>
    <message>
        <source>00046</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Impossible de se connecter à votre réseau. Votre mot de passe est peut-être incorrect. Veuillez le saisir à nouveau et réessayer, ou essayez un autre réseau.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Ferme ce message. L’écran de configuration s’ouvre à nouveau pour que vous puissiez saisir de nouveau le mot de passe ou choisir un autre réseau.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Échec de l'installation de la règle d'accès.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Un problème est survenu lors de l'installation de la règle d'accès au port série de l'enceinte. Veuillez contacter le support produit Halvex.</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Débranchez l'enceinte, puis rebranchez-la</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>La règle d'accès au port série de l'enceinte a bien été installée. Débranchez l'enceinte, rebranchez-la, puis relancez ce programme pour continuer.</translation>
    </message>
    <message>
        <source>00013</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>00014</source>
        <translation>Maintenant</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>La règle d'accès au port série est installée</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Ce programme peut maintenant utiliser l'enceinte. Si l'enceinte est branchée et que la configuration ne la trouve pas, débranchez-la puis rebranchez-la.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Continuer</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Saisir le texte :</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Texte renvoyé :</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>Le contrat de licence de ce programme. Utilisez les touches fléchées et les touches de page pour le lire.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Revient au choix de la langue.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Accepte le contrat de licence et poursuit la configuration.</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Installation de la règle d'accès au port série de l'enceinte en cours. Veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>La règle d'accès au port série est déjà en cours d'installation.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Il manque sur cet ordinateur les outils nécessaires pour installer la règle d'accès au port série. Réinstallez Tavrin Air Wi-Fi Setup à partir de son paquet.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>La demande du mot de passe administrateur a été fermée ; la règle d'accès au port série n'a donc pas été installée.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Cet utilisateur n'est pas autorisé à installer la règle d'accès au port série. Adressez-vous à l'administrateur de l'ordinateur.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>La règle d'accès au port série n'a pas pu être installée.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nom de l'enceinte</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Entrez le mot de passe réseau</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Saisissez ci-dessous les informations de votre réseau Wi-Fi. Si vous possédez plusieurs Tavrin Air, choisissez un nom unique qui vous permettra d'identifier le système, par exemple « Enceinte Halvex du salon ».</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Type de sécurité</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Entrez le nom du réseau Wi-Fi</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Ces paramètres ne peuvent pas être envoyés : saisissez un nom de réseau, choisissez sa sécurité, puis cliquez à nouveau sur Se connecter.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Plusieurs connexions USB</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Plusieurs connexions USB ont été détectées. Vous ne pouvez configurer qu'un seul système Tavrin Air à la fois. Veuillez débrancher les autres systèmes Halvex.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Sélectionnez votre réseau et saisissez son mot de passe ci-dessous. Si vous possédez plusieurs Tavrin Air, choisissez un nom unique qui vous permettra d'identifier le système, par exemple « Enceinte Halvex du salon ».</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nom de l'enceinte</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Choisissez votre réseau Wi-Fi</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Entrez le mot de passe réseau</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Le mot de passe est trop long : 63 caractères au maximum (les lettres accentuées et non latines comptent double ou plus), ou exactement 64 chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>Une clé WEP comporte 5 ou 13 caractères, ou 10 ou 26 chiffres hexadécimaux (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Le mot de passe contient un saut de ligne ou un autre caractère invisible. Veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Ces paramètres ne peuvent pas être envoyés : saisissez un nom de réseau, choisissez sa sécurité, puis cliquez à nouveau sur Se connecter.</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Pour continuer, veuillez raccorder le système Tavrin Air à cet ordinateur à l'aide du câble USB fourni. Assurez-vous que le système Tavrin Air est branché sur le secteur. Si le câble USB est déjà branché, essayez de le débrancher puis de le rebrancher.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>Connexion USB perdue</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>Connexion USB</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Pour continuer, veuillez raccorder le système Tavrin Air à cet ordinateur à l'aide du câble USB fourni. Assurez-vous que le système Tavrin Air est branché sur le secteur. Si le câble USB est déjà branché, essayez de le débrancher puis de le rebrancher.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>Impossible d'ouvrir le port série de l'enceinte</translation>
    </message>
    <message>
        <source>00461</source>
        <translation>Cet utilisateur ne peut pas utiliser le port série de l'enceinte. Débranchez l'enceinte puis rebranchez-la. Si cela ne suffit pas, la règle d'accès au port série manque : relancez ce programme et saisissez un mot de passe administrateur lorsque le système le demande, ou demandez de l'aide à votre administrateur.</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Un autre programme utilise le port série de l'enceinte. Fermez le programme indiqué ci-dessous ; la configuration reprendra d'elle-même dès que le port sera libre.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Le port série de l'enceinte est bloqué par un fichier de verrou resté en place. Redémarrez l'ordinateur ou demandez à votre administrateur de supprimer ce fichier.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>Le port série de l'enceinte appartient à un autre utilisateur de cet ordinateur. Débranchez l'enceinte puis rebranchez-la, ou demandez à l'autre utilisateur de se déconnecter.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>L'enceinte est branchée, mais l'ordinateur n'a pas configuré son port série. Débranchez l'enceinte puis rebranchez-la. Si cela ne suffit pas, demandez à votre administrateur de vérifier le pilote série USB de l'ordinateur.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>L'enceinte est branchée, mais un autre pilote l'a prise en charge. Fermez les programmes susceptibles de l'utiliser, puis débranchez l'enceinte et rebranchez-la.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>Le port série de l'enceinte n'a pas pu être ouvert. Débranchez l'enceinte puis rebranchez-la.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Ajouter votre enceinte au réseau</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Configuration Wi-Fi&lt;sup&gt;®&lt;/sup&gt; de Tavrin&lt;sup&gt;®&lt;/sup&gt; Air</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Ajouter votre enceinte au réseau</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Connexion à votre réseau en cours. Cette opération peut prendre jusqu'à 2 minutes. Veuillez patienter…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Annulation de la connexion...</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Configuration terminée</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Recherche de mise à jour…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Installation de la mise à jour…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Obligatoire</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>ID produit :</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Autre...</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Configuration avancée</translation>
    </message>
    <message>
        <source>00097</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>La mise à jour du système Tavrin Air a échoué. Veuillez vérifier votre connexion réseau et réessayer.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>La mise à jour du système Tavrin Air a échoué. Vous pouvez continuer à utiliser votre système sans mettre à jour le logiciel ou relancer la mise à jour. Si le problème persiste, contactez le support produit Halvex.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Verr. Maj activé</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Réseau :</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Informations sur l'ordinateur</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>La mise à jour du système Tavrin Air a échoué. Veuillez vérifier la connexion USB entre le système Tavrin Air et votre ordinateur, puis relancer la mise à jour. Si le problème persiste, contactez le support produit Halvex.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Puissance du signal :</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>OS :</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Mémoire totale (MB) :</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Mémoire disponible (MB) :</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Réseaux</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Nom, Numéro de canal, Puissance</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Non connecté au Wi-Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>Adresse MAC :</translation>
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
        <translation>Veuillez sélectionner votre langue.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>Les langues dans lesquelles ce programme peut s'afficher. Choisissez-en une avec les touches fléchées, puis appuyez sur OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Affiche le programme de configuration dans la langue choisie et continue.</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Délai d'attente du proxy Bramlet (secondes)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Délai d'attente du proxy Bramlet saisi :</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Sélecteur d'écran Velto</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Désactiver les dialogues</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Activer les dialogues</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Afficher les messages Velto</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Secondes entières de 1 à 99. Appuyez sur Entrée pour appliquer ; toute autre valeur est ignorée.</translation>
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
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Assistance</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Aucune mise à jour du logiciel nécessaire</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Votre système Tavrin Air est déjà à jour. Vous pouvez commencer à utiliser votre système ou ajouter une autre enceinte au réseau.</translation>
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
        <translation>Mise à jour du logiciel de votre système Tavrin Air</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Cette opération peut prendre jusqu'à 5 minutes. Ne déconnectez pas le système Tavrin Air de votre ordinateur ni du secteur.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Mise à jour du logiciel réussie</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Le système Tavrin Air a bien été mis à jour. Vous pouvez commencer à utiliser votre système ou configurer une autre enceinte.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Échec de la mise à jour du logiciel</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>La mise à jour du système Tavrin Air a échoué. Vous pouvez continuer à utiliser votre système sans mettre à jour le logiciel ou relancer la mise à jour. Si le problème persiste, contactez le support produit Halvex.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Messages Velto</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Enregistrer les messages Velto</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Impossible d'enregistrer les messages dans %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Écrit les lignes affichées dans un fichier, mots de passe masqués.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Vous devez mettre à jour l'application de configuration pour continuer. Veuillez vous rendre sur &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; pour télécharger la dernière version.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Mise à jour logicielle requise</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Recherche des réseaux sans fil…</translation>
    </message>
</context>
</TS>
