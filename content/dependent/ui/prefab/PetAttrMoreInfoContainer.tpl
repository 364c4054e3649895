{
 "name": "PetAttrMoreInfoContainer",
 "active": false,
 "components": [
  {
   "type": "UIWidget",
   "width": 480,
   "height": 360
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080,
     "depth": -1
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
   "name": "AttrContainer",
   "children": [
    {
     "name": "AttrContainer1",
     "position": [
      0,
      105,
      0
     ],
     "children": [
      {
       "name": "SpeciesValueTitleLabel",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "Base"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualValueTitleLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "IV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "EffortValueTitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "EV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "AttrContainer2",
     "position": [
      0,
      60,
      0
     ],
     "children": [
      {
       "name": "SpeciesValueTitleLabel",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "Base"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualValueTitleLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "IV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "EffortValueTitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "EV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "AttrContainer3",
     "position": [
      0,
      15,
      0
     ],
     "children": [
      {
       "name": "SpeciesValueTitleLabel",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "Base"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualValueTitleLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "IV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "EffortValueTitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "EV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "AttrContainer4",
     "position": [
      0,
      -30,
      0
     ],
     "children": [
      {
       "name": "SpeciesValueTitleLabel",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "Base"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualValueTitleLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "IV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "EffortValueTitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "EV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "AttrContainer5",
     "position": [
      0,
      -75,
      0
     ],
     "children": [
      {
       "name": "SpeciesValueTitleLabel",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "Base"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualValueTitleLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "IV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "EffortValueTitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "EV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "AttrContainer6",
     "position": [
      0,
      -120,
      0
     ],
     "children": [
      {
       "name": "SpeciesValueTitleLabel",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "Base"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "IndividualValueTitleLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "IV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "EffortValueTitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "EV"
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
