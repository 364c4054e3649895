{
 "name": "FatigueInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "Container",
   "components": [
    {
     "type": "UISprite",
     "width": 520,
     "height": 300
    }
   ],
   "children": [
    {
     "name": "BuyCntTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Bought today",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      -120,
      90,
      0
     ],
     "children": [
      {
       "name": "BuyCntLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "position": [
        220,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "NextPointTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Next point",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      -120,
      30,
      0
     ],
     "children": [
      {
       "name": "NextPointLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "position": [
        220,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "RecoverTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Full in",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      -120,
      -30,
      0
     ],
     "children": [
      {
       "name": "RecoverLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "position": [
        220,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "RecoverIntervalTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Each point",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      -120,
      -90,
      0
     ],
     "children": [
      {
       "name": "RecoverIntervalLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "position": [
        220,
        0,
        0
       ]
      }
     ]
    }
   ]
  }
 ]
}
