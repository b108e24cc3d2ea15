import QtQuick
import Nimbi.Samples

// Sample shipments for the snap samples: what the portal sends for the demo
// user, as shipment records.
QtObject {
    id: sample

    component Shipment: Expedition {
        datrcp: new Date(2026, 11, 22, 9, 30)
        refuniexp: 1
    }

    property list<QtObject> shipments: [
        Shipment { recepisse: "PL240118"; etat: "Awaiting instruction"; libelleEtat: "Consignee absent, parcel held at the depot"
                   nomdes: "MARTIN SARL"; localite: "LYON"; pays: "FR"; egedes: "LYON 3"; cpsdes: " 69003 "
                   reference1: "CMD-7781"; compteurNotifEnvoye: 2; compteurNotifNonEnvoye: 1; instructionADonner: true; refuniexp: 11 },
        Shipment { recepisse: "PL240119"; etat: "Delivered"; libelleEtat: "Delivered on 23/12 at 10:12"
                   nomdes: "DUBOIS & FILS"; localite: "GRENOBLE"; egedes: "GRENOBLE"; cpsdes: "38000"
                   reference1: "CMD-7790"; compteurNotifEnvoye: 3; pictoVert: true; refuniexp: 12 },
        Shipment { recepisse: "PL240120"; etat: "In transit"; libelleEtat: "Left the hub of Mâcon"
                   nomdes: "LEROY <b>BTP</b>"; nomctc: "RELAIS TABAC DU PORT"; codopt: "A2P"; localite: "ANNECY"; pays: "FR"
                   egedes: "ANNECY"; cpsdes: "74000"; reference1: "REF-A-0042"; refuniexp: 13 },
        Shipment { recepisse: "PL240121"; etat: "Taken over"; libelleEtat: "Picked up at the shipper"
                   nomdes: "ATELIERS BERNARD"; localite: "VALENCE"; egedes: "VALENCE"; cpsdes: "26000"
                   reference1: "CMD-7802"; compteurNotifNonEnvoye: 2; refuniexp: 14 }
    ]
}
