import QtQuick
import Nimbi.Samples

// Sample records for the information samples: network news (one of them
// with hostile markup), consignee notices and shipments with anomalies, as the
// portal sends them for the demo user.
QtObject {
    id: sample

    readonly property var today: new Date()
    function daysAgo(days, hours, minutes) {
        const d = new Date(today.getFullYear(), today.getMonth(), today.getDate(), hours, minutes)
        d.setDate(d.getDate() - days)
        return d
    }

    property list<QtObject> news: [
        InformationReseau { codeInformation: 101; titre: "Network disruption"
            texte: "<p>Traffic <b>disrupted</b> in the Rhone valley: deliveries to <font color=\"#bd1717\">Valence</font> and <u>Montélimar</u> may be one day late.</p>" },
        InformationReseau { codeInformation: 102; titre: "Opening hours"
            texte: "<p>New opening hours of the depots:</p><ul><li>Monday to Friday, 7:00 to 19:00</li><li>Saturday, 8:00 to 12:00</li></ul>" },
        InformationReseau { codeInformation: 103; titre: "A message with hostile markup"
            texte: "<p>Shown as <i>plain formatting</i><img src=\"http://127.0.0.1:9/tracker.png\"><script>alert(1)</script> <a href=\"file:///etc/passwd\">and no file link</a>.</p>" }
    ]
    property list<QtObject> notices: [
        InformationDestinataire { typeNotification: "DAN"; typeEnvoi: "E"; emailStatut: "S"
            nomClientDepart: "TRANSPORTS AUBRAC LYON"; recepisse: "41000137"
            date: sample.daysAgo(0, 7, 30); dateDepart: sample.daysAgo(7, 10, 0) },
        InformationDestinataire { typeNotification: "PID"; typeEnvoi: "S"; smsStatut: "OK"
            nomClientDepart: "TRANSPORTS AUBRAC LYON"; recepisse: "41000274"
            date: sample.daysAgo(1, 18, 2); dateDepart: sample.daysAgo(2, 10, 0) },
        InformationDestinataire { typeNotification: "POD"; typeEnvoi: "E"; emailStatut: "E"
            adresseMail: "reception@quincaillerie-moreau.example"
            nomClientDepart: "TRANSPORTS AUBRAC LYON"; recepisse: "41000411"
            date: sample.daysAgo(2, 9, 45); dateDepart: sample.daysAgo(4, 10, 0) },
        InformationDestinataire { typeNotification: "POR"; typeEnvoi: "S"; smsStatut: "KO"
            nomClientDepart: "TRANSPORTS AUBRAC LYON"; recepisse: "41000548"
            date: sample.daysAgo(3, 14, 20); dateDepart: sample.daysAgo(5, 10, 0) }
    ]
    property list<QtObject> anomalies: [
        Expedition { recepisse: "41000274"; etat: "Awaiting instruction"; libelleEtat: "Consignee absent"
            nomdes: "QUINCAILLERIE MOREAU"; nomctc: "M. MOREAU"; codopt: "STD"; localite: "NICE"; pays: "FR"
            egedes: "NICE"; cpsdes: "06000"; reference1: "CMD-345-002"; refuniexp: 700002
            datrcp: sample.daysAgo(6, 10, 0); dateRetour: sample.daysAgo(-8, 0, 0)
            compteurNotifEnvoye: 2; compteurNotifNonEnvoye: 1; instructionADonner: true
            observation: "Gate closed, nobody answered the bell."
            adress1DA: "1 rue de la République"; codePostalDA: "06000"; localiteDA: "NICE"; paysDA: "France" },
        Expedition { recepisse: "41000411"; etat: "Awaiting instruction"; libelleEtat: "Incomplete address"
            nomdes: "RELAIS TABAC DU PORT"; nomctc: "LEROY BTP"; codopt: "A2P"; localite: "ANNECY"; pays: "FR"
            egedes: "ANNECY"; cpsdes: "74000"; reference1: "REF-A-0042"; refuniexp: 700003
            datrcp: sample.daysAgo(4, 10, 0); compteurNotifNonEnvoye: 2; instructionADonner: true
            adress1DA: "12 quai de la Tournette"; codePostalDA: "74000"; localiteDA: "ANNECY"; paysDA: "France" }
    ]
}
