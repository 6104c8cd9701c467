<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CommandLineRun</name>
    <message>
        <source>the run was stopped</source>
        <translation>l&apos;exécution a été arrêtée</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>un service a refusé l&apos;exécution</translation>
    </message>
    <message>
        <source>a language code was refused</source>
        <translation>un code de langue a été refusé</translation>
    </message>
</context>
<context>
    <name>ContainerFacts</name>
    <message>
        <source>Reads no container facts: FFmpeg&apos;s libraries are missing (%1).</source>
        <extracomment>%1 is the system loader&apos;s reason, as it gives it</extracomment>
        <translation>Impossible de lire les informations du conteneur&#xa0;: les bibliothèques de FFmpeg sont absentes (%1).</translation>
    </message>
    <message>
        <source>Reads no container facts: %1.</source>
        <extracomment>%1 names the module that cannot be loaded and why, in the loader&apos;s words</extracomment>
        <translation>Impossible de lire les informations du conteneur&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRun</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failure&apos;s headline, then its cause, on one line.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 lies beside the movie</source>
        <translation>%1 se trouve à côté du film</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>l&apos;exécution a été arrêtée</translation>
    </message>
    <message>
        <source>%1 had %2</source>
        <extracomment>%1 is a source&apos;s label, %2 a language&apos;s code, such as &quot;SubDB had HRV&quot;.</extracomment>
        <translation>%1 avait %2</translation>
    </message>
    <message>
        <source>its session could not be opened: %1</source>
        <translation>sa session n&apos;a pas pu être ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>it refused the session</source>
        <translation>il a refusé la session</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>un service a refusé l&apos;exécution</translation>
    </message>
    <message>
        <source>the run ended</source>
        <translation>l&apos;exécution s&apos;est terminée</translation>
    </message>
    <message>
        <source>%1 was served</source>
        <translation>%1 a été fourni</translation>
    </message>
    <message>
        <source>it stopped serving earlier in the run: %1</source>
        <translation>il a cessé de fournir des sous-titres plus tôt dans l&apos;exécution&#xa0;: %1</translation>
    </message>
    <message>
        <source>served %1 (not installed)</source>
        <extracomment>%1 is what came in place of a subtitle, such as an advertisement.</extracomment>
        <translation>a fourni %1 (rien n&apos;a été installé)</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message numerus="yes">
        <source>%n milliseconds</source>
        <translation>
            <numerusform>%n milliseconde</numerusform>
            <numerusform>%n millisecondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not resolve host: %1.</source>
        <translation>Impossible de résoudre l&apos;hôte&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The connection was refused by %1.</source>
        <translation>La connexion a été refusée par %1.</translation>
    </message>
    <message>
        <source>Could not connect to %1 within %2.</source>
        <translation>Impossible de se connecter à %1 dans un délai de %2.</translation>
    </message>
    <message>
        <source>The server did not answer within %1.</source>
        <translation>Le serveur n&apos;a pas répondu dans un délai de %1.</translation>
    </message>
    <message>
        <source>The server stopped sending its answer for %1.</source>
        <translation>Le serveur a cessé d&apos;envoyer sa réponse pendant %1.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1.</source>
        <translation>Le serveur n&apos;a pas terminé sa réponse dans un délai de %1.</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2.</source>
        <extracomment>%2 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>La connexion à %1 a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The service refused the API key, the username or the password</source>
        <translation>Le service a refusé la clé d&apos;API, le nom d&apos;utilisateur ou le mot de passe</translation>
    </message>
    <message>
        <source>The service refused the API key</source>
        <translation>Le service a refusé la clé d&apos;API</translation>
    </message>
    <message>
        <source>The service still refused too many requests in a row after waiting</source>
        <translation>Le service refusait toujours trop de requêtes d&apos;affilée, même après une attente</translation>
    </message>
    <message>
        <source>with the status %1</source>
        <extracomment>Follows &quot;The server answered&quot; or a refusal&apos;s meaning and &quot;(&quot;.</extracomment>
        <translation>avec le statut %1</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>statut %1</translation>
    </message>
    <message>
        <source>%1, a web page in place of the service&apos;s answer</source>
        <translation>%1, une page web au lieu de la réponse du service</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Le serveur a répondu %1.</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <extracomment>A refusal&apos;s meaning, then what the server answered.</extracomment>
        <translation>%1 (%2).</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason, in English.</extracomment>
        <translation>Impossible de lire le contenu du dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>GestdownClient</name>
    <message>
        <source>Gestdown was still refreshing after Lorvent waited %1 seconds for it in this run</source>
        <translation>Gestdown était toujours en cours d&apos;actualisation alors que Lorvent l&apos;avait déjà attendu %1 secondes pendant cette exécution</translation>
    </message>
    <message>
        <source>Gestdown refused too many requests</source>
        <translation>Gestdown a refusé trop de requêtes</translation>
    </message>
    <message>
        <source>Gestdown no longer has the subtitle</source>
        <translation>Gestdown ne dispose plus de ce sous-titre</translation>
    </message>
</context>
<context>
    <name>GestdownSource</name>
    <message>
        <source>TV episodes only</source>
        <translation>épisodes de séries uniquement</translation>
    </message>
    <message>
        <source>the name tells no season</source>
        <translation>le nom n&apos;indique aucune saison</translation>
    </message>
    <message>
        <source>the name tells no show</source>
        <translation>le nom n&apos;indique aucune série</translation>
    </message>
    <message>
        <source>the show&apos;s name has fewer than %1 characters</source>
        <translation>le nom de la série compte moins de %1 caractères</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than the limit of %1 bytes</source>
        <translation>La réponse dépasse la limite de %1 octets</translation>
    </message>
</context>
<context>
    <name>MembershipAdvertisement</name>
    <message>
        <source>OpenSubtitles served an advertisement for its paid membership instead of subtitles; Lorvent did not install it.
opensubtitles.org now serves subtitles to paying members only. Lorvent can use opensubtitles.com instead, with a free API key.</source>
        <translation>OpenSubtitles a fourni une publicité pour son abonnement payant au lieu de sous-titres&#xa0;; Lorvent ne l&apos;a pas installée.
opensubtitles.org ne fournit désormais des sous-titres qu&apos;aux membres payants. Lorvent peut utiliser opensubtitles.com à la place, avec une clé d&apos;API gratuite.</translation>
    </message>
    <message>
        <source>an advertisement for the paid membership of OpenSubtitles instead of the subtitle</source>
        <extracomment>Follows &quot;served&quot;.</extracomment>
        <translation>une publicité pour l&apos;abonnement payant d&apos;OpenSubtitles au lieu du sous-titre</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>it is in none of the folders where the program looks for it (%1)</source>
        <translation>il ne se trouve dans aucun des dossiers où le programme le cherche (%1)</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded: %2</source>
        <translation>Impossible de charger le module %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MovieKeys</name>
    <message>
        <source>The movie file could not be read.</source>
        <translation>Le fichier du film n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The movie&apos;s name tells no title to search by.</source>
        <translation>Le nom du film n&apos;indique aucun titre à rechercher.</translation>
    </message>
</context>
<context>
    <name>MovieOutcome</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MovieReport</name>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>not asked (it could not be reached earlier in the run): %1</source>
        <translation>non interrogé (injoignable plus tôt dans l&apos;exécution)&#xa0;: %1</translation>
    </message>
    <message>
        <source>not asked (%1)</source>
        <translation>non interrogé (%1)</translation>
    </message>
    <message>
        <source>not answered (%1)</source>
        <translation>sans réponse (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>A source&apos;s label, a language&apos;s code, then what became of asking it.</extracomment>
        <translation>%1 %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>No fact of the movie&apos;s name, in &quot;agreed: nothing&quot; or &quot;differed: nothing&quot;.</extracomment>
        <translation>néant</translation>
    </message>
    <message>
        <source>%1; agreed: %2; differed: %3</source>
        <extracomment>%1 is a release&apos;s name; %2 and %3 list facts such as &quot;source BluRay, year 1995&quot;.</extracomment>
        <translation>%1&#xa0;; points communs&#xa0;: %2&#xa0;; différences&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>NapiprojektClient</name>
    <message>
        <source>Napiprojekt refused too many requests</source>
        <translation>Napiprojekt a refusé trop de requêtes</translation>
    </message>
</context>
<context>
    <name>NapiprojektSource</name>
    <message>
        <source>Polish subtitles only</source>
        <extracomment>Why a service was not asked: follows &quot;not asked (&quot;.</extracomment>
        <translation>sous-titres polonais uniquement</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>a result that %1</source>
        <extracomment>%1 is how the result misfits, such as &quot;ends 4 min 12 s after the movie&quot;.</extracomment>
        <translation>un résultat qui %1</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>après avoir écarté %1</translation>
    </message>
    <message>
        <source>converted from %1 to %2 frames a second</source>
        <translation>converti de %1 à %2 images par seconde</translation>
    </message>
    <message>
        <source>its encoding could not be told: saved as it came</source>
        <translation>encodage non reconnu&#xa0;: enregistré tel quel</translation>
    </message>
    <message>
        <source>UTF-8 already</source>
        <translation>déjà en UTF-8</translation>
    </message>
    <message>
        <source>converted to UTF-8 from %1</source>
        <translation>converti de %1 en UTF-8</translation>
    </message>
    <message>
        <source>a forced subtitle (foreign parts only) installed too</source>
        <translation>un sous-titre forcé (passages en langue étrangère uniquement) a aussi été installé</translation>
    </message>
    <message>
        <source>served by name: %1</source>
        <translation>fourni d&apos;après le nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>served</source>
        <translation>fourni</translation>
    </message>
    <message>
        <source>%1 made by a machine or an AI</source>
        <translation>%1 produit par une machine ou une IA</translation>
    </message>
    <message>
        <source>%1 of foreign parts only</source>
        <translation>%1 des passages en langue étrangère uniquement</translation>
    </message>
    <message>
        <source>no subtitle</source>
        <translation>aucun sous-titre</translation>
    </message>
    <message>
        <source>no subtitle (passed over %1)</source>
        <translation>aucun sous-titre (après avoir écarté %1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
</context>
<context>
    <name>RestClient</name>
    <message>
        <source>The download link expired twice</source>
        <translation>Le lien de téléchargement a expiré deux fois</translation>
    </message>
    <message>
        <source>The file server could not serve the subtitle</source>
        <translation>Le serveur de fichiers n&apos;a pas pu fournir le sous-titre</translation>
    </message>
</context>
<context>
    <name>RestErrors</name>
    <message>
        <source>The download limit is reached</source>
        <translation>La limite de téléchargements est atteinte</translation>
    </message>
</context>
<context>
    <name>RestPacing</name>
    <message>
        <source>The service asks to wait %1 seconds before the next request, longer than Lorvent waits</source>
        <translation>Le service demande d&apos;attendre %1 secondes avant la prochaine requête&#xa0;; Lorvent n&apos;attend pas aussi longtemps</translation>
    </message>
</context>
<context>
    <name>RestSource</name>
    <message>
        <source>The download limit of %1 is reached.</source>
        <translation>La limite de téléchargements de %1 est atteinte.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews on %2.</source>
        <translation>La limite de téléchargements de %1 est atteinte&#xa0;; elle sera renouvelée le %2.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews in %2.</source>
        <extracomment>%2 is the service&apos;s own words, in English, such as &quot;23 hours and 12 minutes&quot;.</extracomment>
        <translation>La limite de téléchargements de %1 est atteinte&#xa0;; elle sera renouvelée dans %2.</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 n&apos;est plus interrogé pendant cette exécution.</translation>
    </message>
    <message>
        <source>No password was given for %1.</source>
        <translation>Aucun mot de passe n&apos;a été fourni pour %1.</translation>
    </message>
</context>
<context>
    <name>RunSources</name>
    <message>
        <source>switched off in Services</source>
        <translation>désactivé dans Services</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>TV episodes by show, season and episode, English and more; no account or key.</source>
        <translation>Épisodes de séries, recherchés par série, saison et épisode, en anglais et dans d&apos;autres langues&#xa0;; sans compte ni clé.</translation>
    </message>
    <message>
        <source>Ask &amp;Gestdown</source>
        <translation>Interroger &amp;Gestdown</translation>
    </message>
    <message>
        <source>Polish subtitles by the movie&apos;s own hash; no account or key.</source>
        <translation>Sous-titres polonais par une empreinte du film propre à ce service&#xa0;; sans compte ni clé.</translation>
    </message>
    <message>
        <source>Ask &amp;Napiprojekt</source>
        <translation>Interroger &amp;Napiprojekt</translation>
    </message>
    <message>
        <source>%1 accepts the API key.
Without an account it allows %2 downloads a day from your address; for more, enter the username and password of a free account.</source>
        <extracomment>%1 is the service&apos;s name, %2 a number of downloads</extracomment>
        <translation>%1 accepte la clé d&apos;API.
Sans compte, il autorise %2 téléchargements par jour depuis votre adresse IP&#xa0;; pour davantage, saisissez le nom d&apos;utilisateur et le mot de passe d&apos;un compte gratuit.</translation>
    </message>
    <message>
        <source>%1 accepts the account %2.</source>
        <translation>%1 accepte le compte %2.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash, and by its name over REST.</source>
        <translation>Sous-titres par l&apos;empreinte du film, et par son nom via REST.</translation>
    </message>
    <message>
        <source>OpenSubtitles &amp;protocol:</source>
        <translation>&amp;Protocole OpenSubtitles&#xa0;:</translation>
    </message>
    <message>
        <source>XML-RPC (opensubtitles.org)</source>
        <translation>XML-RPC (opensubtitles.org)</translation>
    </message>
    <message>
        <source>REST (opensubtitles.com)</source>
        <translation>REST (opensubtitles.com)</translation>
    </message>
    <message>
        <source>&amp;API key:</source>
        <translation>&amp;Clé d&apos;API&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>none: the API key alone</source>
        <translation>aucun&#xa0;: la clé d&apos;API seule</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Make a free API key on the &lt;a&gt;API consumers page of opensubtitles.com&lt;/a&gt;;&lt;br&gt;paste it here (Ctrl+V) to use REST.</source>
        <translation>Créez une clé d&apos;API gratuite sur la &lt;a&gt;page «&#xa0;API consumers&#xa0;» d&apos;opensubtitles.com&lt;/a&gt;&#xa0;;&lt;br&gt;collez-la ici (Ctrl+V) pour utiliser REST.</translation>
    </message>
    <message>
        <source>%1 over REST needs your API key.</source>
        <translation>%1 via REST nécessite votre clé d&apos;API.</translation>
    </message>
    <message>
        <source>Enter your %1 API key to check it.</source>
        <translation>Saisissez votre clé d&apos;API %1 pour la vérifier.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash; no account or key.</source>
        <translation>Sous-titres par l&apos;empreinte du film&#xa0;; sans compte ni clé.</translation>
    </message>
    <message>
        <source>Ask &amp;SubDB</source>
        <translation>Interroger &amp;SubDB</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s name, in many languages; needs a free API key.</source>
        <translation>Sous-titres par le nom du film, dans de nombreuses langues&#xa0;; nécessite une clé d&apos;API gratuite.</translation>
    </message>
    <message>
        <source>SubDL API ke&amp;y:</source>
        <translation>&amp;Clé d&apos;API SubDL&#xa0;:</translation>
    </message>
    <message>
        <source>none: SubDL is not asked</source>
        <translation>aucune&#xa0;: SubDL n&apos;est pas interrogé</translation>
    </message>
    <message>
        <source>&lt;a&gt;Make a free SubDL API key&lt;/a&gt; (searched by name only)</source>
        <translation>&lt;a&gt;Créer une clé d&apos;API SubDL gratuite&lt;/a&gt; (recherche par nom uniquement)</translation>
    </message>
    <message>
        <source>%1 accepts the API key.</source>
        <translation>%1 accepte la clé d&apos;API.</translation>
    </message>
</context>
<context>
    <name>SourceFailure</name>
    <message>
        <source>Cannot login to %1!</source>
        <translation>Impossible de se connecter à %1&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot save a subtitle from %1!</source>
        <translation>Impossible d&apos;enregistrer un sous-titre de %1&#xa0;!</translation>
    </message>
    <message>
        <source>Error getting response from %1!</source>
        <translation>Erreur lors de la réception de la réponse de %1&#xa0;!</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>A failure&apos;s headline, then its cause on the next line.</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 n&apos;est plus interrogé pendant cette exécution.</translation>
    </message>
</context>
<context>
    <name>SubDLClient</name>
    <message>
        <source>SubDL refused too many requests</source>
        <translation>SubDL a refusé trop de requêtes</translation>
    </message>
</context>
<context>
    <name>SubtitlesInside</name>
    <message>
        <source>%1 text track %2 lies inside the movie</source>
        <extracomment>%1 is a language&apos;s English name, such as &quot;English&quot;, %2 the track&apos;s number.</extracomment>
        <translation>la piste de texte %2 (%1) se trouve dans le film</translation>
    </message>
</context>
<context>
    <name>Waits</name>
    <message>
        <source>nothing found on %1; asked again after %2</source>
        <extracomment>Both are a date and a time, such as 2026-12-14 21:05.</extracomment>
        <translation>aucun résultat le %1&#xa0;; nouvelle interrogation après le %2</translation>
    </message>
</context>
<context>
    <name>XmlRpcSource</name>
    <message>
        <source>The service answered with the status &quot;%1&quot;.</source>
        <translation>Le service a répondu avec le statut «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>lorvent::DownloadsLeft</name>
    <message numerus="yes">
        <source>%n of %1 downloads left</source>
        <translation>
            <numerusform>%n téléchargement restant sur %1</numerusform>
            <numerusform>%n téléchargements restants sur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n download left</source>
        <translation>
            <numerusform>%n téléchargement restant</numerusform>
            <numerusform>%n téléchargements restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n downloads left</source>
        <translation>
            <numerusform>%n téléchargement restant</numerusform>
            <numerusform>%n téléchargements restants</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, renewed on %2</source>
        <extracomment>%1 is how many downloads are left, %2 the day and hour they are renewed.</extracomment>
        <translation>%1, renouvellement le %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of the service, %2 the downloads it has left.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::MovieListModel</name>
    <message>
        <source>Movie file(s)</source>
        <extracomment>The column headers: the movies, and the subtitles found for each.</extracomment>
        <translation>Fichier(s) de film</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvés</translation>
    </message>
</context>
<context>
    <name>lorvent::QtPrompts</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceSection</name>
    <message>
        <source>A password is stored in the system keyring.</source>
        <translation>Un mot de passe est enregistré dans le trousseau du système.</translation>
    </message>
    <message>
        <source>A password is kept for this session only, until Lorvent ends.</source>
        <translation>Un mot de passe est conservé pour cette session uniquement, jusqu&apos;à la fermeture de Lorvent.</translation>
    </message>
    <message>
        <source>The password in the system keyring was refused by %1; it is asked for at the next login.</source>
        <extracomment>%1 is the name of the service.</extracomment>
        <translation>Le mot de passe du trousseau du système a été refusé par %1&#xa0;; il sera demandé à la prochaine connexion.</translation>
    </message>
    <message>
        <source>No password is stored.</source>
        <translation>Aucun mot de passe n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>Vérifier %1</translation>
    </message>
    <message>
        <source>&amp;Forget password</source>
        <translation>&amp;Oublier le mot de passe</translation>
    </message>
    <message>
        <source>kept in the system keyring</source>
        <translation>conservé dans le trousseau du système</translation>
    </message>
    <message>
        <source>kept until Lorvent ends: no keyring runs</source>
        <translation>conservé jusqu&apos;à la fermeture de Lorvent&#xa0;: aucun trousseau n&apos;est actif</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceState</name>
    <message>
        <source>needs a key</source>
        <translation>clé requise</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A source switched off.</extracomment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>refused the key on %1</source>
        <extracomment>%1 is a day such as &quot;18 Dec&quot;.</extracomment>
        <translation>clé refusée le %1</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
</context>
<context>
    <name>lorvent::SourcesGoneOffer</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Asks them from now on: they need no key or account</source>
        <translation>Les interroge désormais&#xa0;: ils ne nécessitent ni clé ni compte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer: out of reach or gone.</source>
        <translation>
            <numerusform>%1 n&apos;a pas répondu&#xa0;: injoignable ou disparu.</numerusform>
            <numerusform>%1 n&apos;ont pas répondu&#xa0;: injoignables ou disparus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch on %1</source>
        <translation>Activer %1</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>Clé %1</translation>
    </message>
</context>
<context>
    <name>lorvent::SubtitleFilesBox</name>
    <message>
        <source>Subtitle files</source>
        <translation>Fichiers de sous-titres</translation>
    </message>
    <message>
        <source>Put the &amp;language in subtitle names</source>
        <translation>Ajouter la &amp;langue au nom des sous-titres</translation>
    </message>
    <message>
        <source>Heat.en.srt instead of Heat.srt, which every media player reads: a movie keeps a subtitle per language, and forced subtitles (foreign parts only) are kept as Heat.en.forced.srt.</source>
        <translation>Heat.en.srt au lieu de Heat.srt, que tous les lecteurs multimédias lisent&#xa0;: un film garde un sous-titre par langue, et les sous-titres forcés (passages en langue étrangère uniquement) sont gardés sous le nom Heat.en.forced.srt.</translation>
    </message>
    <message>
        <source>Save subtitles as UTF-&amp;8</source>
        <translation>Enregistrer les sous-titres en UTF-&amp;8</translation>
    </message>
    <message>
        <source>Converts subtitles written in an older code page, such as Windows-1250, so that every player shows their letters.</source>
        <translation>Convertit les sous-titres écrits dans une ancienne page de code, comme Windows-1250, pour que tous les lecteurs en affichent correctement les caractères.</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Subtitles for the hearing impaired: taken or not, preferred, or avoided.</extracomment>
        <translation>indifférent</translation>
    </message>
    <message>
        <source>prefer</source>
        <translation>préférer</translation>
    </message>
    <message>
        <source>avoid</source>
        <translation>éviter</translation>
    </message>
    <message>
        <source>Allow subtitles made by a &amp;machine or an AI</source>
        <translation>Autoriser les sous-titres produits par une &amp;machine ou une IA</translation>
    </message>
    <message>
        <source>Subtitles that the service says were translated by a machine or an AI are passed over unless this is checked.</source>
        <translation>Si cette option n&apos;est pas cochée, les sous-titres que le service signale comme traduits par une machine ou une IA sont écartés.</translation>
    </message>
    <message>
        <source>Pass over subtitles that do not &amp;fit the movie</source>
        <translation>Écarter les sous-titres qui ne &amp;correspondent pas au film</translation>
    </message>
    <message>
        <source>A subtitle found by name, not by the movie&apos;s hash, is not installed when it ends more than a minute (or 2% of the movie) after the movie, or ends before 60% of it: the next result is tried.</source>
        <translation>Un sous-titre trouvé par nom, et non par l&apos;empreinte du film, n&apos;est pas installé s&apos;il se termine plus d&apos;une minute (ou 2 % de la durée du film) après la fin du film, ou avant 60 % de celui-ci&#xa0;: le résultat suivant est essayé.</translation>
    </message>
    <message>
        <source>Convert subtitles to the movie&apos;s frame &amp;rate</source>
        <translation>Convertir les sous-titres à la &amp;fréquence d&apos;images du film</translation>
    </message>
    <message>
        <source>A subtitle found by name that is timed for another frame rate than the movie&apos;s is converted by the service that can (OpenSubtitles over REST), and passed over at the others.</source>
        <translation>Un sous-titre trouvé par nom et synchronisé pour une autre fréquence d&apos;images que celle du film est converti par le service qui en est capable (OpenSubtitles via REST) et écarté par les autres.</translation>
    </message>
    <message>
        <source>Subtitles for the &amp;hearing impaired:</source>
        <translation>Sous-titres pour &amp;sourds et malentendants&#xa0;:</translation>
    </message>
</context>
<context>
    <name>lorvent::TFLanguages</name>
    <message>
        <source>Lorvent - language</source>
        <translation>Lorvent - langue</translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation>Principale&#xa0;:</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Secondaire&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Language codes</source>
        <translation>Codes de langue</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Les codes de langue doivent comporter 3 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>Primary and secondary language should be different!</source>
        <translation>Les langues principale et secondaire doivent être différentes&#xa0;!</translation>
    </message>
    <message>
        <source>The language settings could not be saved.
%1</source>
        <translation>Impossible d&apos;enregistrer les paramètres de langue.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFMain</name>
    <message>
        <source>%1

Open the Services dialog?</source>
        <translation>%1

Ouvrir la fenêtre Services&#xa0;?</translation>
    </message>
    <message>
        <source>Add movies</source>
        <translation>Ajouter des films</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Get all subtitles for this language(s)</source>
        <translation>Obtenir tous les sous-titres dans cette ou ces langues</translation>
    </message>
    <message>
        <source>Download Subtitles</source>
        <translation>Télécharger les sous-titres</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tip: Use drag &amp; drop to add movie files and folders</source>
        <translation>Astuce&#xa0;: glissez-déposez des fichiers de film et des dossiers pour les ajouter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Code de langue</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Les codes de langue doivent comporter 3 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no file on disk has the name that the file dialog gave. The dialog cannot give back a name in another encoding than the system&apos;s; add the folder that holds the file instead</source>
        <translation>Impossible d&apos;ajouter «&#xa0;%1&#xa0;»&#xa0;: aucun fichier sur le disque ne porte le nom renvoyé par la boîte de dialogue. Celle-ci ne peut pas renvoyer un nom dans un autre encodage que celui du système&#xa0;; ajoutez plutôt le dossier qui contient le fichier</translation>
    </message>
    <message>
        <source>Choose a movie folder</source>
        <translation>Choisir un dossier de films</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no folder on disk has the name that the folder dialog gave</source>
        <translation>Impossible d&apos;ajouter «&#xa0;%1&#xa0;»&#xa0;: aucun dossier sur le disque ne porte le nom renvoyé par la boîte de dialogue</translation>
    </message>
    <message>
        <source>Are you sure you want to stop?</source>
        <translation>Voulez-vous vraiment arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>Download subtitles from:</source>
        <translation>Télécharger les sous-titres depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Auteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFServices</name>
    <message>
        <source>Lorvent - services</source>
        <translation>Lorvent - services</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Also search by &amp;name when the hash finds nothing</source>
        <translation>Rechercher aussi par &amp;nom si l&apos;empreinte ne donne rien</translation>
    </message>
    <message>
        <source>S&amp;kip movies that already have subtitles</source>
        <translation>&amp;Ignorer les films qui ont déjà des sous-titres</translation>
    </message>
    <message>
        <source>Wait before asking a&amp;gain about movies that found nothing</source>
        <translation>&amp;Attendre avant de réinterroger les services sur les films sans résultat</translation>
    </message>
    <message>
        <source>A service that found nothing for a movie is asked about it again 1 day later, then after 2, 4, 8, 16 and 32 days, and every 32 days after that, which spares its daily limits.</source>
        <translation>Un service qui n&apos;a rien trouvé pour un film est réinterrogé 1 jour plus tard, puis après 2, 4, 8, 16 et 32 jours, puis tous les 32 jours, ce qui ménage ses limites quotidiennes.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept only until Lorvent ends.</source>
        <translation>Aucun trousseau n&apos;est disponible&#xa0;: le mot de passe n&apos;est conservé que jusqu&apos;à la fermeture de Lorvent.</translation>
    </message>
    <message>
        <source>The service settings could not be saved.
%1</source>
        <translation>Impossible d&apos;enregistrer les paramètres des services.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineOptions</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>langue inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown source &apos;%1&apos;</source>
        <translation>service inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--hearing-impaired takes either, prefer or avoid, not &apos;%1&apos;</source>
        <translation>--hearing-impaired accepte either, prefer ou avoid, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--age takes a duration such as 36h, 2w or 1w2d, not &apos;%1&apos;</source>
        <translation>--age accepte une durée comme 36h, 2w ou 1w2d, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» nécessite une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--quiet and --verbose cannot go together</source>
        <translation>--quiet et --verbose ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>Usage: lorvent-cli [OPTION]... PATH...
  or:  lorvent-cli [OPTION]...   (paths from a media manager&apos;s environment)
Fetch subtitles for movie files, and for the movies in folders and below them.

  -l, --language CODE         a wanted language; repeat it in order of preference
                                (ENG, hr, deu, pt-BR, ...; default: languages.ini)
  -s, --source NAME           ask only this source; repeatable
                                (%1)
  -a, --all                   install every subtitle found for a language
      --language-in-names     name files Movie.en.srt and fetch every language
      --no-language-in-names  name files Movie.srt
      --utf8, --no-utf8       save subtitles as UTF-8, or as they came
      --hearing-impaired either|prefer|avoid
                              how subtitles for the hearing impaired are chosen
      --allow-machine-translated  allow subtitles made by a machine or an AI
      --no-by-name            never search by the movie&apos;s name
      --fit, --no-fit         pass over subtitles found by name that end well
                                after the movie or before most of it, or do not
      --convert-frame-rate, --no-convert-frame-rate
                              convert subtitles found by name to the movie&apos;s
                                frame rate where the source can, else pass them
                                over; or take them as they come
      --force                 ask also for movies that have subtitles already
                                beside them or inside them
      --age DURATION          only movies changed within DURATION (36h, 2w, 1w2d)
      --dry-run               search only: download and write nothing
      --json                  write the results as JSON Lines
  -q, --quiet                 print nothing but errors
  -v, --verbose               print what each source said, on standard error
      --config DIR            read services.ini and languages.ini from DIR
      --ignore-history        ask again now about movies that found nothing lately
      --forget PATH...        remove what the history holds about these movies
      --help                  show this help and exit
      --version               show the version and exit

Options not given take their values from the settings the window saves.
Exit status: 0 every movie has a subtitle, 1 some movie has none, 2 usage error,
3 a source refused the run, 4 the configuration cannot be read or the HTTP
module cannot be loaded, 128+N stopped by signal N.

Without PATH, the paths come from radarr_moviefile_path, sonarr_episodefile_paths
or sonarr_episodefile_path; radarr_eventtype=Test or sonarr_eventtype=Test checks
the settings of the enabled sources.
See lorvent-cli(1) for more.
</source>
        <extracomment>The options&apos; names, the values they take (either, prefer, avoid), the file names and the media manager&apos;s variables stay as they are. %1 is the list of the sources&apos; names.</extracomment>
        <translation>Utilisation&#xa0;: lorvent-cli [OPTION]... CHEMIN...
   ou&#xa0;: lorvent-cli [OPTION]...   (chemins fournis par l&apos;environnement d&apos;un
                                   gestionnaire de médias)
Récupère les sous-titres des fichiers de film et des films contenus dans des
dossiers et leurs sous-dossiers.

  -l, --language CODE         une langue souhaitée&#xa0;; à répéter par ordre de
                                préférence (ENG, hr, deu, pt-BR, ...&#xa0;;
                                par défaut&#xa0;: languages.ini)
  -s, --source NOM            n&apos;interroger que ce service&#xa0;; option répétable
                                (%1)
  -a, --all                   installer tous les sous-titres trouvés pour une
                                langue
      --language-in-names     nommer les fichiers Movie.en.srt et récupérer
                                toutes les langues
      --no-language-in-names  nommer les fichiers Movie.srt
      --utf8, --no-utf8       enregistrer les sous-titres en UTF-8, ou tels quels
      --hearing-impaired either|prefer|avoid
                              comment choisir les sous-titres pour sourds et
                                malentendants
      --allow-machine-translated  autoriser les sous-titres produits par une
                                machine ou une IA
      --no-by-name            ne jamais rechercher par le nom du film
      --fit, --no-fit         écarter, ou non, les sous-titres trouvés par nom
                                qui se terminent bien après le film ou avant
                                la majeure partie de celui-ci
      --convert-frame-rate, --no-convert-frame-rate
                              convertir les sous-titres trouvés par nom à la
                                fréquence d&apos;images du film si le service le
                                peut, sinon les écarter&#xa0;; ou les prendre tels
                                quels
      --force                 interroger aussi pour les films qui ont déjà des
                                sous-titres à côté d&apos;eux ou à l&apos;intérieur
      --age DURÉE             seulement les films modifiés depuis moins de
                                DURÉE (36h, 2w, 1w2d)
      --dry-run               rechercher seulement&#xa0;: ne rien télécharger ni
                                écrire
      --json                  écrire les résultats au format JSON Lines
  -q, --quiet                 n&apos;afficher que les erreurs
  -v, --verbose               afficher les réponses de chaque service sur la
                                sortie d&apos;erreur standard
      --config DOSSIER        lire services.ini et languages.ini dans DOSSIER
      --ignore-history        réinterroger dès maintenant les services sur les
                                films restés récemment sans résultat
      --forget CHEMIN...      effacer ce que l&apos;historique contient sur ces films
      --help                  afficher cette aide et quitter
      --version               afficher la version et quitter

Les options non indiquées prennent leur valeur dans les paramètres enregistrés
par la fenêtre.
Code de sortie&#xa0;: 0 si chaque film a un sous-titre, 1 si un film n&apos;en a aucun,
2 en cas d&apos;erreur d&apos;utilisation, 3 si un service a refusé l&apos;exécution, 4 si la
configuration est illisible ou si le module HTTP ne peut pas être chargé,
128+N en cas d&apos;arrêt par le signal N.

Sans CHEMIN, les chemins proviennent de radarr_moviefile_path,
sonarr_episodefile_paths ou sonarr_episodefile_path&#xa0;; radarr_eventtype=Test ou
sonarr_eventtype=Test vérifie les paramètres des services activés.
Voir lorvent-cli(1) pour plus d&apos;informations.
</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineProgram</name>
    <message>
        <source>Try &apos;lorvent-cli --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;lorvent-cli --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>%1 needs the password of the account %2, and none was given: keep it in the keyring (the Services dialog), or set the environment variable %3, or run on a terminal to be asked for it</source>
        <extracomment>%1 is the name of the service, %2 the account, %3 the environment variable.</extracomment>
        <translation>%1 nécessite le mot de passe du compte %2, et aucun n&apos;a été fourni&#xa0;: enregistrez-le dans le trousseau (fenêtre Services), définissez la variable d&apos;environnement %3 ou lancez le programme dans un terminal pour qu&apos;il vous soit demandé</translation>
    </message>
    <message>
        <source>cannot access &apos;%1&apos;: %2</source>
        <extracomment>%1 is the path, %2 why it cannot be reached.</extracomment>
        <translation>impossible d&apos;accéder à «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>--forget needs the PATH of a movie or a folder</source>
        <translation>--forget nécessite le CHEMIN d&apos;un film ou d&apos;un dossier</translation>
    </message>
    <message>
        <source>there is no place for the history (no HOME)</source>
        <translation>aucun emplacement pour l&apos;historique (HOME n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>no PATH given, and no media manager&apos;s path in the environment</source>
        <translation>aucun CHEMIN indiqué, et aucun chemin de gestionnaire de médias dans l&apos;environnement</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineRun</name>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Les codes de langue doivent comporter 3 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>%1 is not asked again in this run: %2</source>
        <extracomment>%1 is the name of the service, %2 why it stopped.</extracomment>
        <translation>%1 n&apos;est plus interrogé pendant cette exécution&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineSettings</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is no ini file</source>
        <translation>impossible de lire %1&#xa0;: ce n&apos;est pas un fichier ini</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: %2</source>
        <translation>impossible de lire le dossier de configuration %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: it is no folder</source>
        <translation>impossible de lire le dossier de configuration %1&#xa0;: ce n&apos;est pas un dossier</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::ResultOutput</name>
    <message numerus="yes">
        <source>%n movie: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <extracomment>%n movies in all, then how many of them had each outcome.</extracomment>
        <translation>
            <numerusform>%n film&#xa0;: %1 trouvé, %2 sans sous-titre, %3 ignoré, %4 en échec, %5 non interrogé</numerusform>
            <numerusform>%n films&#xa0;: %1 trouvé(s), %2 sans sous-titre, %3 ignoré(s), %4 en échec, %5 non interrogé(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movies: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <translation>
            <numerusform>%n film&#xa0;: %1 trouvé, %2 sans sous-titre, %3 ignoré, %4 en échec, %5 non interrogé</numerusform>
            <numerusform>%n films&#xa0;: %1 trouvé(s), %2 sans sous-titre, %3 ignoré(s), %4 en échec, %5 non interrogé(s)</numerusform>
        </translation>
    </message>
</context>
</TS>
