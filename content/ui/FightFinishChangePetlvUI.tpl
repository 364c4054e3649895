{
 "name": "FightFinishChangePetlvUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 72
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "position": [
  500,
  0,
  0
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 480,
     "height": 520,
     "depth": 0
    }
   ]
  },
  {
   "name": "PetValueContainer",
   "children": [
    {
     "name": "ValueWidget1",
     "position": [
      0,
      150,
      0
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": "HP"
        }
       ],
       "position": [
        -150,
        0,
        0
       ]
      },
      {
       "name": "CurValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        20,
        0,
        0
       ]
      },
      {
       "name": "AddValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        150,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "ValueWidget2",
     "position": [
      0,
      95,
      0
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": "Attack"
        }
       ],
       "position": [
        -150,
        0,
        0
       ]
      },
      {
       "name": "CurValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        20,
        0,
        0
       ]
      },
      {
       "name": "AddValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        150,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "ValueWidget3",
     "position": [
      0,
      40,
      0
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": "Defense"
        }
       ],
       "position": [
        -150,
        0,
        0
       ]
      },
      {
       "name": "CurValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        20,
        0,
        0
       ]
      },
      {
       "name": "AddValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        150,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "ValueWidget4",
     "position": [
      0,
      -15,
      0
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": "Sp. Attack"
        }
       ],
       "position": [
        -150,
        0,
        0
       ]
      },
      {
       "name": "CurValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        20,
        0,
        0
       ]
      },
      {
       "name": "AddValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        150,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "ValueWidget5",
     "position": [
      0,
      -70,
      0
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": "Sp. Defense"
        }
       ],
       "position": [
        -150,
        0,
        0
       ]
      },
      {
       "name": "CurValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        20,
        0,
        0
       ]
      },
      {
       "name": "AddValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        150,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "ValueWidget6",
     "position": [
      0,
      -125,
      0
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": "Speed"
        }
       ],
       "position": [
        -150,
        0,
        0
       ]
      },
      {
       "name": "CurValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        20,
        0,
        0
       ]
      },
      {
       "name": "AddValueLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 20,
         "depth": 3,
         "text": ""
        }
       ],
       "position": [
        150,
        0,
        0
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "NextButton",
   "components": [
    {
     "type": "UISprite",
     "width": 200,
     "height": 70,
     "depth": 2,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    0,
    -220,
    0
   ]
  }
 ]
}