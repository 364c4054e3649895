{
 "name": "PvpLeagueMatchWaitingUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "ContentContainer",
   "children": [
    {
     "name": "MatchTitleLabel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 40,
       "depth": 5,
       "text": "Searching for a rival"
      }
     ],
     "children": [
      {
       "name": "PointLabel",
       "position": [
        160,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 40,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "GiveupButton",
   "position": [
    0,
    -200,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 240,
     "height": 80,
     "depth": 3
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 40,
       "depth": 5,
       "text": "Give up"
      }
     ]
    }
   ]
  }
 ]
}